// How the typical shape preview tells its dialog that the pick has changed; the dialog reads
// the pick from the preview.
#pragma once

class IParentTipskaDlg
{
public:
    virtual ~IParentTipskaDlg() = default;
    virtual void InitPoljeZaUnos() = 0;
};
