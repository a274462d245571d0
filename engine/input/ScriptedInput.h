#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <SDL2/SDL_events.h>

namespace engine {

// A timeline of input events injected at given real seconds: tests and the headless runner play
// keys, clicks, touches and pad input through the same path as real devices.
class ScriptedInput {
 public:
  void Add(double seconds, const SDL_Event& event);

  // Helpers that build the SDL events.
  void KeyDown(double seconds, SDL_Keycode key);
  void KeyUp(double seconds, SDL_Keycode key);
  // Down at the time, up in the frame after the down.
  void KeyPress(double seconds, SDL_Keycode key);
  void Text(double seconds, std::string_view utf8);
  void PointerMove(double seconds, float x, float y);
  void PointerDown(double seconds, float x, float y, int button = 1);
  void PointerUp(double seconds, float x, float y, int button = 1);
  void Click(double seconds, float x, float y);  // move and down, up in the next frame
  // Touches in drawable pixels; turned into SDL's 0..1 by the screen size at the time they fire.
  void TouchDown(double seconds, int64_t finger, float x, float y);
  void TouchMove(double seconds, int64_t finger, float x, float y);
  void TouchUp(double seconds, int64_t finger, float x, float y);
  // Pad input by the SDL instance id of the joystick.
  void PadButton(double seconds, int instanceId, SDL_GameControllerButton button, bool down);
  void PadAxis(double seconds, int instanceId, SDL_GameControllerAxis axis, float value);

  // One line "SECONDS key NAME", "SECONDS keydown NAME", "SECONDS keyup NAME",
  // "SECONDS text TEXT", "SECONDS move X Y", "SECONDS click X Y". False with a message in
  // error for anything else.
  bool AddLine(std::string_view line, std::string* error = nullptr);

  // Moves every event due at `now` (real seconds) into out, in time order (equal times keep
  // the order they were added). Touch positions are scaled by screenSize here.
  void Release(double now, float screenWidth, float screenHeight, std::vector<SDL_Event>& out);
  bool Finished() const { return next_ >= entries_.size(); }
  size_t Pending() const { return entries_.size() - next_; }
  void Clear();

 private:
  struct Entry {
    double seconds;
    uint64_t order;
    SDL_Event event;
    bool touchPixels;  // position still in pixels
    bool nextFrame;    // held back to the release after the one where it falls due
  };
  void Insert(double seconds, const SDL_Event& event, bool touchPixels, bool nextFrame = false);
  std::vector<Entry> entries_;  // sorted by (seconds, order)
  size_t next_ = 0;
  uint64_t order_ = 0;
  double lastRelease_ = -1;
};

}  // namespace engine
