// Edit control of the class library (window class "Edit").
#pragma once

#include "ui/CWnd.h"

class CEdit : public CWnd
{
};
