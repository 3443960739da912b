// What the preview of a variable position formed by hand asks of its dialog.
#pragma once

class CVarPozicijaSipke;

class AInterfaceKaDijaloguRucno
{
public:
    // The current bar segment changed.
    virtual void PromenaSegmenta(int segment) = 0;
    // The dialog's working position.
    virtual CVarPozicijaSipke* DajPoziciju() = 0;

protected:
    ~AInterfaceKaDijaloguRucno() = default;
};
