// What the mesh series preview tells the dialog that embeds it.
#pragma once

class CGCSerijaMrezaNotifier
{
public:
    virtual ~CGCSerijaMrezaNotifier() = default;
    // A new side was picked; krug is 1 when its ring is one full circle.
    virtual void OnSegmentIzabran(int krug) = 0;
    // The side offsets were applied, successfully or not (see the preview's valid switch).
    virtual void OnOfsetPromenjen() = 0;
};
