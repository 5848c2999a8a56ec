#pragma once
// The X11 CLIPBOARD selection, owned and read by a thread of its own with its
// own connection: requests of other programs are answered at once, whatever the
// process's UI threads are doing.

#include <memory>
#include <optional>
#include <string>

#include "window/DisplayDriver.h"

namespace kvp::clipboard {

class X11Selection : public SharedClipboard {
 public:
  // Connects and starts the thread; null when the display cannot be opened.
  static std::unique_ptr<X11Selection> Start(const std::string& display);
  ~X11Selection() override;
  X11Selection(const X11Selection&) = delete;
  X11Selection& operator=(const X11Selection&) = delete;

  // Takes the selection with this Windows-1252 text, or with no text at all (an
  // emptied clipboard); false when the server refused.
  bool Own(const std::optional<std::string>& text) override;
  // True until another client takes the selection.
  bool Owned() const override;
  // The text of the selection: 1 read, 0 no owner or no text, -1 failure or time-out.
  // Our own text is returned without a round trip.
  int Read(std::string* text) override;
  // Whether the selection's owner offers text.
  bool HasText() override;

 private:
  struct State;
  explicit X11Selection(std::unique_ptr<State> state);
  std::unique_ptr<State> m_state;
};

}  // namespace kvp::clipboard
