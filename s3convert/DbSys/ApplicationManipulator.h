// The open guard of the drawing's legacy root, and the label text of a bar in a cross section.
#pragma once

#include "s3convert/Common/Manipulator.h"

#include "classlib/CString.h"

class ClS3App;

class ApplicationManipulator : public Manipulator
{
public:
    explicit ApplicationManipulator(int transakcija) : Manipulator(transakcija) {}

    using Manipulator::Close;
    using Manipulator::Open;
    // The working drawing's root in the mode (0 reading, 1 writing).
    void Open(int mode);
    void Close();
    ClS3App* GetApp() const { return m_pApp; }
    // The type of the working drawing's design standard, the root opened for it and closed.
    int GetStandardType();

private:
    ClS3App* m_pApp = nullptr;
};

// The label of count bars of a grade and diameter (with the stirrup letters when uzengija is
// set) in the working drawing's label style, the text appended; with tFlag the pitch t.
CString FormatBarLabelText(int transakcija, int broj, int celik, int uzengija, double precnik,
                           const wchar_t* dodatak, int tFlag, double t);
