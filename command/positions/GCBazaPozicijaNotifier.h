// How the preview of the bar positions dialog calls the dialog back.
#pragma once

class CGCBazaPozicijaNotifier
{
public:
    CGCBazaPozicijaNotifier() = default;
    CGCBazaPozicijaNotifier(const CGCBazaPozicijaNotifier&) = default;
    CGCBazaPozicijaNotifier& operator=(const CGCBazaPozicijaNotifier&) = default;
    virtual ~CGCBazaPozicijaNotifier() = default;

    // The current segment or view of the preview changed.
    virtual void TekuciSegmentPromenjen() = 0;
    // A straight segment after (1) or before (0) the current one.
    virtual void UmetniSegment(int posle) = 0;
    virtual void ObrisiSegment() = 0;
};
