// What the 3-D model is measured against: bench_step_alone STEP COPY reads a STEP file and writes its solids, with
// their assembly structure, names, colours and materials, again as STEP AP214 with Open CASCADE alone, and prints
// the milliseconds of the median of five writes. The reading is not timed. With `turns` after the copy, it tells
// `ready` once it has read the file, and each write waits for a line on standard input and then tells its time. With a
// number of writes after the copy instead, it makes that many (1 to 5), so that a profiler can count one warm write
// without four more: valgrind --tool=callgrind --collect-atstart=no --zero-before='*TimedWrite*'
// --toggle-collect='*WriteCopy*' on two writes counts what the clock of the second times.

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_StepModelType.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

/// What one write's clock times: the writer made, set up, and the document transferred and written. The writer is
/// left in WRITER.
[[gnu::noinline]] bool WriteCopy(std::optional<STEPCAFControl_Writer>& writer,
                                 const Handle(TDocStd_Document) & document, const char* copy)
{
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    Interface_Static::SetCVal("write.step.unit", "MM");
    writer.emplace();
    writer->SetNameMode(true);
    writer->SetColorMode(true);
    writer->SetMaterialMode(true);
    return writer->Transfer(document, STEPControl_AsIs) && writer->Write(copy) == IFSelect_RetDone;
}

/// One write and its milliseconds; nothing when it fails. The writer is destroyed once the clock has stopped.
[[gnu::noinline]] std::optional<double> TimedWrite(const Handle(TDocStd_Document) & document, const char* copy)
{
    const auto start = std::chrono::steady_clock::now();
    std::optional<STEPCAFControl_Writer> writer;
    if (!WriteCopy(writer, document, copy))
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char* argv[])
{
    constexpr int kRuns = 5;
    const bool turns = argc == 4 && std::strcmp(argv[3], "turns") == 0;
    const int runs = argc == 4 && !turns ? std::atoi(argv[3]) : kRuns;
    if ((argc != 3 && argc != 4) || runs < 1 || runs > kRuns) {
        std::fprintf(stderr, "usage: bench_step_alone STEP COPY [turns|WRITES]\n");
        return 2;
    }
    const char* stepFile = argv[1];
    const char* copy = argv[2];
    for (const Handle(Message_Printer) & printer : Message::DefaultMessenger()->Printers())
        printer->SetTraceLevel(Message_Fail);
    const Handle(XCAFApp_Application) application = XCAFApp_Application::GetApplication();
    Handle(TDocStd_Document) document;
    application->NewDocument("MDTV-XCAF", document);
    STEPCAFControl_Reader reader;
    reader.SetNameMode(true);
    reader.SetColorMode(true);
    reader.SetMatMode(true);
    if (reader.ReadFile(stepFile) != IFSelect_RetDone || !reader.Transfer(document)) {
        std::fprintf(stderr, "%s cannot be read\n", stepFile);
        return 1;
    }
    const auto tell = [turns](const char* format, auto... values) {
        if (turns) {
            std::printf(format, values...);
            std::fflush(stdout);
        }
    };
    tell("ready\n");
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        std::array<char, 16> line{};
        if (turns && !std::fgets(line.data(), line.size(), stdin))
            return 1;
        const std::optional<double> ms = TimedWrite(document, copy);
        if (!ms) {
            std::fprintf(stderr, "%s cannot be written\n", copy);
            return 1;
        }
        times.push_back(*ms);
        tell("%.1f\n", times.back());
    }
    application->Close(document);
    std::remove(copy);
    std::ranges::sort(times);
    std::printf("%.1f\n", times[times.size() / 2]);
    return 0;
}
