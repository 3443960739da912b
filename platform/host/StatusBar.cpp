#include "host/StatusBar.h"

namespace
{
struct SMeter
{
    bool running = false;
    std::wstring text;
    std::vector<host::SProgressMeterEvent> log;
};

SMeter& Meter()
{
    static SMeter meter;
    return meter;
}
} // namespace

int acedSetStatusBarProgressMeter(const wchar_t* text, int minPos, int maxPos)
{
    SMeter& m = Meter();
    m.running = true;
    m.text = text ? text : L"";
    m.log.push_back({host::SProgressMeterEvent::Start, m.text, minPos, maxPos});
    return 0;
}

int acedSetStatusBarProgressMeterPos(int pos)
{
    SMeter& m = Meter();
    if (!m.running) return -1;
    m.log.push_back({host::SProgressMeterEvent::Position, m.text, pos, pos});
    return 0;
}

void acedRestoreStatusBar()
{
    SMeter& m = Meter();
    m.log.push_back({host::SProgressMeterEvent::Restore, m.running ? m.text : std::wstring(), 0, 0});
    m.running = false;
    m.text.clear();
}

namespace host
{
const std::vector<SProgressMeterEvent>& ProgressMeterLog()
{
    return Meter().log;
}

void ClearProgressMeterLog()
{
    Meter().log.clear();
}

bool ProgressMeterRunning()
{
    return Meter().running;
}
} // namespace host
