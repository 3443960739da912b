// What the previews of specifier dialogs share: the drawing's scale as their own, the zoom-all
// margin and the view colours before each paint, and the pen of a specifier's bar picture.
#pragma once

#include "command/core/EditWithCmndGCPreview.h"

class APozicijaSipke;
class CPoliLinija3d;

class CEditWithCmndGCSpec : public CEditWithCmndGCPreview
{
public:
    // The drawing's scale becomes the preview's.
    CEditWithCmndGCSpec();

    void PreDraw() override;

    // The specifier colour of the entity drawing settings: a stirrup's, a bar's, and a mesh in
    // section's when there is no bar position.
    static int BojaSlike(const APozicijaSipke* pozicija);

protected:
    void PreSubclassWindow() override;
    // The polyline in a default pen of the host colour.
    void Nacrtaj(const CPoliLinija3d& poli, int boja);
};
