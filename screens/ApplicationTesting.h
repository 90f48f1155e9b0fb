#pragma once
// The seam tests drive the program's message boxes and its end through:
// each hook takes the report, the notice, the question, the file or the end
// instead of showing a box or exiting. An empty function restores the real
// behaviour. Only tests include this.

#include <functional>
#include <optional>

#include <QString>

namespace application {

void setFailureHook(std::function<void(const QString &text)> hook);
void setNoticeHook(std::function<void(const QString &text)> hook);
// Answers askNumber, and askChoice with the place of the choice taken.
void setQuestionHook(std::function<std::optional<int>(const QString &question)> hook);
// Answers askText and askName.
void setTextHook(std::function<std::optional<QString>(const QString &question)> hook);
// Answers askFileToOpen and askFileToSave.
void setFileHook(std::function<std::optional<QString>(const QString &caption)> hook);
void setConfirmHook(std::function<bool(const QString &question)> hook);
void setEndHook(std::function<void(int exitCode)> hook);

} // namespace application
