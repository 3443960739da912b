// Nested message loops of controls (a press followed until the button goes up, a rubber band)
// fed by the test steps and the host program's script: a step run while such a loop runs only
// posts its messages, which the loop takes.
#pragma once

#include <functional>

namespace ui
{
// Marks a nested loop while it lives.
class InputLoop
{
public:
    InputLoop();
    ~InputLoop();
    InputLoop(const InputLoop&) = delete;
    InputLoop& operator=(const InputLoop&) = delete;
};
bool InInputLoop();
// Called by such a loop that finds its queue empty: runs the next queued input step; false when
// there is none (the hand has left the mouse), and the loop ends as on a button up.
bool FeedInput();
} // namespace ui

namespace ui::test
{
// A step for a nested loop that starts later, after those queued already; the loop runs them one
// by one as it needs input. RunQueuedInput runs those that no loop took, in order.
void QueueInput(std::function<void()> step);
// A step to run before those queued.
void QueueInputNext(std::function<void()> step);
void RunQueuedInput();
} // namespace ui::test
