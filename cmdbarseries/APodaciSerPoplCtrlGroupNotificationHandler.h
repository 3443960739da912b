// What the control group of one bar direction tells its owner.
#pragma once

class CPodaciSerPoplCtrlGroup;

class APodaciSerPoplCtrlGroupNotificationHandler
{
public:
    virtual ~APodaciSerPoplCtrlGroupNotificationHandler() = default;
    // 0 another bar, 1 the spacing, 2 the angle or the pick button.
    virtual void OnPodaciSerPoplChanged(CPodaciSerPoplCtrlGroup* group, int code) = 0;
};
