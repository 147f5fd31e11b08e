/*
 * Implements the platform doubles by logging each request into the double's public record first,
 * then answering from the front of that double's queue. When a queue is empty, a fixed answer is
 * used instead.
 */
#include "support/platform_doubles.h"

#include <algorithm>

#include "platform/surface_image.h"

namespace {

template <typename T>
std::optional<T> Next(std::deque<std::optional<T>>& queue) {
  // An empty queue gives std::nullopt, which the file dialogs and the colour picker return as a
  // cancel.
  if (queue.empty()) return std::nullopt;
  std::optional<T> answer = queue.front();
  queue.pop_front();
  return answer;
}

}  // namespace

Reponse RecordingMessages::Show(const std::string& text, const std::string& title, Icone icon,
                                Boutons buttons) {
  shown.push_back(MessageRecord{text, title, icon, buttons});
  if (answers.empty()) return buttons == Boutons::OuiNon ? Reponse::Oui : Reponse::Ok;
  const Reponse answer = answers.front();
  answers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedFiles::Open(const FileDialogSpec& spec) {
  opened.push_back(spec);
  return Next(openAnswers);
}

std::optional<std::string> ScriptedFiles::Save(const FileDialogSpec& spec) {
  saved.push_back(spec);
  return Next(saveAnswers);
}

std::optional<Couleur> ScriptedColours::Pick(Couleur initial) {
  asked.push_back(initial);
  return Next(answers);
}

void RecordingDesktop::SetBusy(bool busy) {
  if (busy) {
    ++busyOn;
    ++depth;
    // maxDepth keeps the deepest nesting reached, so two busy-on calls before any off leave it at
    // 2 even after both are undone.
    maxDepth = std::max(maxDepth, depth);
  } else {
    ++busyOff;
    --depth;
  }
}

std::optional<std::string> FakePrinter::Print(const ImageSurface& picture) {
  ++prints;
  lastWidth = picture.width();
  lastHeight = picture.height();
  return result;
}
