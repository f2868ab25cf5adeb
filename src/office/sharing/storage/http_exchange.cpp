#include "office/sharing/storage/http_exchange.h"

#include "core/program_module.h"

HttpAnswer Exchange(const HttpExchange& exchange)
{
    static auto* const network = new ProgramModule("zelnor_network");
    HttpAnswer answer;
    if (const auto entry = network->Find<HttpExchangeEntry>("zelnor_http_exchange")) {
        entry(&exchange, &answer);
    } else {
        answer.failure = HttpAnswer::Failure::Unreachable;
        answer.failureText = "the network module cannot be loaded: " + network->ErrorString();
    }
    return answer;
}
