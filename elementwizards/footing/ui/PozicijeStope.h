// The bar marks of a pad or a strip footing reserved for the pages that go on: the user is told when the
// current formwork has too few free numbers.
#pragma once

class CWizardTemeljnaStopa;
class CWizardTemeljnaTraka;

// CWizardTemeljnaStopa::DodeliPozicije; on false the error box "Ne postoji dovoljan broj
// slobodnih pozicija u tekucoj oplati." ("Greska") and the marks stay as they were.
bool DodeliPozicijeStope(CWizardTemeljnaStopa& podaci);
bool DodeliPozicijeTrake(CWizardTemeljnaTraka& podaci);
