// The page and preview ids of the drawing-parameters dialog. A preview id names the kind of
// sample a page draws; a page id numbers the page in the tree (the style pages answer the id of
// the root page of their kind).
#pragma once

#include "uicontrols/DlgPage/Page.h"

namespace sp
{
// Preview ids, one per entity kind (0, none, is the base page's).
constexpr CPage::EPagePreviewID kPregledSipka = CPage::EPagePreviewID(1);
// Preview ids from 0 to 10 are also indices into the drawer array gCrtaci in TabelaStrana.cpp,
// which has 11 slots. A new id of 11 or more needs a larger array, since registration drops an id
// that has no slot and the page then draws nothing.
constexpr CPage::EPagePreviewID kPregledSerijaUOsnovi = CPage::EPagePreviewID(2);
constexpr CPage::EPagePreviewID kPregledSerijaUPoduznomPreseku = CPage::EPagePreviewID(3);
constexpr CPage::EPagePreviewID kPregledSerijaUPoprecnomPreseku = CPage::EPagePreviewID(4);
constexpr CPage::EPagePreviewID kPregledPoprecniPresek = CPage::EPagePreviewID(5);
// IzgradiStablo tests for this value: a row with it becomes a CStranaMreze, which draws from its
// own model and passes by the drawer registered for the id.
constexpr CPage::EPagePreviewID kPregledMreza = CPage::EPagePreviewID(6);
constexpr CPage::EPagePreviewID kPregledBojeUDijalogu = CPage::EPagePreviewID(7);
constexpr CPage::EPagePreviewID kPregledSpecifikator = CPage::EPagePreviewID(8);
constexpr CPage::EPagePreviewID kPregledSimbolPreseka = CPage::EPagePreviewID(9);
constexpr CPage::EPagePreviewID kPregledMontArm = CPage::EPagePreviewID(10);

// Page ids. 17, 38 to 41, 43 and 44 are not pages of the tree (38 to 41 are the specifier and
// series-marking style pages).
constexpr CPage::EPageID kSipka = CPage::EPageID(0);
constexpr CPage::EPageID kSipkaBoja = CPage::EPageID(1);
constexpr CPage::EPageID kSipkaKotnaLinija = CPage::EPageID(2);
constexpr CPage::EPageID kSipkaTekstKote = CPage::EPageID(3);
constexpr CPage::EPageID kSipkaSpecifikator = CPage::EPageID(4);
// Four rows share this id: the thread and the three couplers, told apart by their indeks 0 to 3. A
// search by id finds the first of them, and a preview drawer, which receives just the page id,
// cannot tell which of the four is shown.
constexpr CPage::EPageID kSipkaNavojSpojnica = CPage::EPageID(5);
// From here on an id no longer equals the position in the tree. The four rows with id 5 take
// positions 5 to 8, so this page has id 6 but is item 9 counted from 0.
constexpr CPage::EPageID kSipkaSloj = CPage::EPageID(6);
constexpr CPage::EPageID kSerijaUOsnovi = CPage::EPageID(7);
constexpr CPage::EPageID kSerijaUOsnoviSipka = CPage::EPageID(8);
constexpr CPage::EPageID kSerijaUOsnoviReprezent = CPage::EPageID(9);
constexpr CPage::EPageID kSerijaUOsnoviLinijaSerije = CPage::EPageID(10);
constexpr CPage::EPageID kSerijaUOsnoviOkvir = CPage::EPageID(11);
// Ids do not give the order of the pages either: the row of this id stands after those of ids 13,
// 14 and 15. The order of the rows in kTabela decides.
constexpr CPage::EPageID kSerijaUOsnoviRibljaKost = CPage::EPageID(12);
constexpr CPage::EPageID kSerijaUOsnoviVezaSipkeISerije = CPage::EPageID(13);
constexpr CPage::EPageID kSerijaUOsnoviKotnaLinija = CPage::EPageID(14);
constexpr CPage::EPageID kSerijaUOsnoviTekstKote = CPage::EPageID(15);
constexpr CPage::EPageID kSerijaUOsnoviPunPrikaz = CPage::EPageID(16);
constexpr CPage::EPageID kSerijaUPoduznomPreseku = CPage::EPageID(18);
constexpr CPage::EPageID kSerijaUPoduznomPresekuSipka = CPage::EPageID(19);
constexpr CPage::EPageID kSerijaUPoduznomPresekuLinijaSerije = CPage::EPageID(20);
constexpr CPage::EPageID kSerijaUPoduznomPresekuRibljaKost = CPage::EPageID(21);
constexpr CPage::EPageID kSerijaUPoduznomPresekuKotnaLinija = CPage::EPageID(22);
constexpr CPage::EPageID kSerijaUPoduznomPresekuTekstKote = CPage::EPageID(23);
constexpr CPage::EPageID kSerijaUPoprecnomPreseku = CPage::EPageID(24);
constexpr CPage::EPageID kSerijaUPoprecnomPresekuSipka = CPage::EPageID(25);
constexpr CPage::EPageID kSerijaUPoprecnomPresekuLinijaSerije = CPage::EPageID(26);
constexpr CPage::EPageID kSerijaUPoprecnomPresekuRibljaKost = CPage::EPageID(27);
constexpr CPage::EPageID kSerijaUPoprecnomPresekuKotnaLinija = CPage::EPageID(28);
constexpr CPage::EPageID kSerijaUPoprecnomPresekuTekstKote = CPage::EPageID(29);
// The root of the cross-section pages; kMontArmPoprecniPresek (54) is a child page with the same
// tree text, so a page has to be looked up by id and not by its text.
constexpr CPage::EPageID kPoprecniPresek = CPage::EPageID(30);
constexpr CPage::EPageID kPoprecniPresekSipka = CPage::EPageID(31);
constexpr CPage::EPageID kPoprecniPresekKotnaLinija = CPage::EPageID(32);
constexpr CPage::EPageID kPoprecniPresekTekstKote = CPage::EPageID(33);
constexpr CPage::EPageID kMreza = CPage::EPageID(34);
constexpr CPage::EPageID kMrezaBoja = CPage::EPageID(35);
constexpr CPage::EPageID kMrezaKotnaLinija = CPage::EPageID(36);
constexpr CPage::EPageID kMrezaTekstKote = CPage::EPageID(37);
constexpr CPage::EPageID kStilSpecifikator = CPage::EPageID(38);
constexpr CPage::EPageID kStilOznakaSerije1 = CPage::EPageID(39);
constexpr CPage::EPageID kStilOznakaSerije2 = CPage::EPageID(40);
constexpr CPage::EPageID kStilOznakaSerije3 = CPage::EPageID(41);
// The last row of the table in spite of its middle id, and the one root whose row binds a record.
constexpr CPage::EPageID kBojeUDijalogu = CPage::EPageID(42);
constexpr CPage::EPageID kSimbolPreseka = CPage::EPageID(45);
constexpr CPage::EPageID kSimbolPresekaIzvoriste = CPage::EPageID(46);
constexpr CPage::EPageID kSimbolPresekaOdrediste = CPage::EPageID(47);
constexpr CPage::EPageID kMontArm = CPage::EPageID(48);
constexpr CPage::EPageID kMontArmSipka = CPage::EPageID(49);
constexpr CPage::EPageID kMontArmLinija = CPage::EPageID(50);
constexpr CPage::EPageID kMontArmVezaSipkeISerije = CPage::EPageID(51);
constexpr CPage::EPageID kMontArmKotnaLinija = CPage::EPageID(52);
constexpr CPage::EPageID kMontArmTekstKote = CPage::EPageID(53);
// In the tree this page follows ids 55 and 56 and precedes 52 and 53.
constexpr CPage::EPageID kMontArmPoprecniPresek = CPage::EPageID(54);
constexpr CPage::EPageID kMontArmOkvir = CPage::EPageID(55);
constexpr CPage::EPageID kMontArmPunPrikaz = CPage::EPageID(56);
} // namespace sp
