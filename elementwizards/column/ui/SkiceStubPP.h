// The pictograms of the eight column section types in millimetres: outline, main bars as dots,
// "S" bars of types 1 and 4 when asked for, stirrups in and apart from the section, and the
// dimension letters. They do not depend on the section's sizes.
#pragma once

class CCmndGfxContext;
class CStubPP;

// By m_nTip; a type outside 0 to 7 draws nothing.
void CrtajSkicuStubPP(const CStubPP& presek, CCmndGfxContext* gc);
// Makes CStubPP::CrtajSkicu draw with CrtajSkicuStubPP.
void PoveziSkiceStubPP();
