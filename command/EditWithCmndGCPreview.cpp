/*
 * Defines the preview control's constructor and destructor, both defaulted.
 */
#include "command/EditWithCmndGCPreview.h"

CEditWithCmndGCPreview::CEditWithCmndGCPreview() = default;

CEditWithCmndGCPreview::~CEditWithCmndGCPreview() = default;
