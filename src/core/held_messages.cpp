/*
 * Chains a thread's living objects through m_outer, so that Hold() finds the newest without being
 * handed it.
 */
#include "core/held_messages.h"

namespace {

thread_local HeldMessages* t_innermost = nullptr;

} // namespace

HeldMessages::HeldMessages() : m_outer(t_innermost)
{
    t_innermost = this;
}

HeldMessages::~HeldMessages()
{
    // Right only if objects die in reverse order of construction.
    t_innermost = m_outer;
}

bool HeldMessages::Hold(const QString& text)
{
    if (!t_innermost)
        return false;
    if (!t_innermost->m_texts.contains(text))
        t_innermost->m_texts << text;
    return true;
}
