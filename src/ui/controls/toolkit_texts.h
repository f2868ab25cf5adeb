#pragma once

/// Qt's own buttons and dialogs speak the interface language. Called at start, and at once after the user changes
/// the language, so that no restart is needed.
void TranslateToolkit();
/// Before the application ends.
void ForgetToolkitTexts();
