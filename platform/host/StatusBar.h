// The host's progress meter on the status bar: one meter with a text and a range at a time,
// kept in a log that tests read.
#pragma once

#include <string>
#include <vector>

// Starts the meter with that text and range; 0. A running meter is replaced.
int acedSetStatusBarProgressMeter(const wchar_t* text, int minPos, int maxPos);
// Moves the running meter to pos; 0, or -1 when no meter runs.
int acedSetStatusBarProgressMeterPos(int pos);
// Ends the meter and gives the status bar back; nothing to do when none runs.
void acedRestoreStatusBar();

namespace host
{
struct SProgressMeterEvent
{
    enum Kind
    {
        Start,
        Position,
        Restore
    };
    Kind kind = Start;
    // The text of the meter the event belongs to (empty for a restore without a meter).
    std::wstring text;
    // Start: the range; Position: the position in a and b.
    int a = 0;
    int b = 0;
};
// Every call since the last clear, in order.
const std::vector<SProgressMeterEvent>& ProgressMeterLog();
void ClearProgressMeterLog();
// A meter has been started and not restored.
bool ProgressMeterRunning();
} // namespace host
