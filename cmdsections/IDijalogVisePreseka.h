// What the alignment preview tells its dialog.
#pragma once

class IDijalogVisePreseka
{
public:
    virtual ~IDijalogVisePreseka() = default;
    // The current section changed (a click in the preview or a step through the sections).
    virtual void PromenjenTekuciPresek() = 0;
};
