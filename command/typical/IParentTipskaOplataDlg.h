// How the typical formwork preview tells its dialog that the pick has changed; the dialog reads
// the pick from the preview.
#pragma once

class IParentTipskaOplataDlg
{
public:
    virtual ~IParentTipskaOplataDlg() = default;
    virtual void InitPoljeZaUnos() = 0;
};
