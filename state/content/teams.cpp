// Team rows, league by league in table order, and the name index over them.
// Names and colours are our own; a short code names the logo and badge files, which is
// why a handful of teams in different leagues deliberately share one.
#include "state/content/teams.h"

#include <span>
#include <unordered_map>

namespace zf {

namespace {

// Holds the built-in team data as compile-time rows and turns them, on first use, into one table
// of team records that lives until the program ends. The rows sit in one array per league;
// TABLE_ORDER ties each array to its league id and fixes the order in which they are joined.
// teams() builds and keeps the joined table, find_team() goes through a hash index over it, and
// teams_in_league() scans it. Both lookups hand out pointers into that one table, so its records
// must stay where they are once it is built.
struct TeamRow {
    std::string_view name;
    // The first rgb() of a row is the primary colour and the second the secondary. Both have the
    // same type, so a swapped pair still compiles.
    Color primary, secondary;
    // Not a key: "POR" belongs to both PORTEKİZ and DRAGOES AZUIS. The length is not fixed either,
    // as "PAOK" has four letters.
    std::string_view code;
};

// Has to stay constexpr, because the constexpr row arrays call it for every colour. The rows give
// each channel as an integer from 0 to 255, and no alpha is passed on.
constexpr Color rgb(int r, int g, int b) { return Color::rgba8(r, g, b); }

// Country names in Turkish, codes as used for the round flag images.
constexpr TeamRow NATIONAL_ROWS[] = {
    {"TÜRKİYE", rgb(227, 10, 23), rgb(255, 255, 255), "TUR"},
    {"ARJANTİN", rgb(108, 172, 228), rgb(255, 255, 255), "ARG"},
    {"PORTEKİZ", rgb(200, 16, 46), rgb(0, 102, 51), "POR"},
    {"İNGİLTERE", rgb(255, 255, 255), rgb(1, 33, 105), "ENG"},
    {"ABD", rgb(10, 49, 97), rgb(178, 34, 52), "USA"},
    {"İTALYA", rgb(0, 82, 180), rgb(255, 255, 255), "ITA"},
    {"FRANSA", rgb(0, 35, 149), rgb(237, 41, 57), "FRA"},
    {"İSPANYA", rgb(198, 11, 30), rgb(255, 196, 0), "ESP"},
    {"ALMANYA", rgb(245, 245, 245), rgb(20, 20, 20), "GER"},
    {"BELÇİKA", rgb(200, 0, 0), rgb(0, 0, 0), "BEL"},
    {"HOLLANDA", rgb(255, 102, 0), rgb(255, 255, 255), "NED"},
    {"HIRVATİSTAN", rgb(218, 37, 29), rgb(255, 255, 255), "CRO"},
    {"DANİMARKA", rgb(198, 12, 48), rgb(255, 255, 255), "DEN"},
    {"İSVİÇRE", rgb(255, 0, 0), rgb(255, 255, 255), "SUI"},
    {"AVUSTURYA", rgb(237, 41, 57), rgb(30, 30, 30), "AUT"},
    {"POLONYA", rgb(240, 240, 240), rgb(220, 20, 60), "POL"},
    {"SIRBİSTAN", rgb(198, 54, 60), rgb(12, 64, 118), "SRB"},
    {"ÇEKYA", rgb(215, 20, 26), rgb(17, 69, 126), "CZE"},
    {"İSKOÇYA", rgb(0, 48, 135), rgb(255, 255, 255), "SCO"},
    {"NORVEÇ", rgb(186, 12, 47), rgb(0, 32, 91), "NOR"},
    {"BREZİLYA", rgb(254, 221, 0), rgb(0, 39, 118), "BRA"},
    {"URUGUAY", rgb(85, 181, 229), rgb(20, 20, 20), "URU"},
    {"KOLOMBİYA", rgb(252, 209, 22), rgb(206, 17, 38), "COL"},
    {"ŞİLİ", rgb(218, 41, 28), rgb(0, 51, 153), "CHI"},
    {"PARAGUAY", rgb(206, 17, 38), rgb(0, 56, 168), "PAR"},
    {"EKVADOR", rgb(255, 209, 0), rgb(3, 78, 162), "ECU"},
    {"NİJERYA", rgb(0, 170, 90), rgb(255, 255, 255), "NGA"},
    {"FAS", rgb(160, 20, 30), rgb(0, 122, 61), "MAR"},
    {"MISIR", rgb(170, 0, 20), rgb(255, 255, 255), "EGY"},
    {"SENEGAL", rgb(0, 133, 63), rgb(253, 239, 66), "SEN"},
    {"CEZAYİR", rgb(255, 255, 255), rgb(0, 98, 51), "ALG"},
    {"KAMERUN", rgb(0, 122, 94), rgb(206, 17, 38), "CMR"},
    {"GANA", rgb(20, 20, 20), rgb(252, 209, 22), "GHA"},
    {"JAPONYA", rgb(0, 38, 100), rgb(188, 0, 45), "JPN"},
    {"GÜNEY KORE", rgb(205, 46, 58), rgb(0, 0, 0), "KOR"},
    {"SUUDİ ARABİSTAN", rgb(0, 108, 53), rgb(255, 255, 255), "KSA"},
    {"İRAN", rgb(255, 255, 255), rgb(35, 159, 64), "IRN"},
    {"AVUSTRALYA", rgb(255, 184, 28), rgb(0, 132, 61), "AUS"},
    {"KATAR", rgb(138, 21, 56), rgb(255, 255, 255), "QAT"},
    {"MEKSİKA", rgb(0, 104, 71), rgb(206, 17, 38), "MEX"},
    {"KANADA", rgb(216, 6, 33), rgb(20, 20, 20), "CAN"},
    {"GÜRCİSTAN", rgb(255, 255, 255), rgb(120, 0, 30), "GEO"},
    {"İSVEÇ", rgb(254, 204, 2), rgb(0, 106, 167), "SWE"},
    {"YUNANİSTAN", rgb(255, 255, 255), rgb(13, 94, 175), "GRE"},
    {"ROMANYA", rgb(252, 209, 22), rgb(0, 43, 127), "ROU"},
    {"GALLER", rgb(200, 16, 46), rgb(0, 171, 57), "WAL"},
};

// The first two are the default home and away teams.
constexpr TeamRow TURKEY_ROWS[] = {
    {"GALATA FK", rgb(169, 4, 50), rgb(253, 185, 18), "GAL"},
    {"FENER FK", rgb(255, 255, 0), rgb(0, 0, 128), "FEN"},
    {"KARAKARTAL SK", rgb(20, 20, 20), rgb(255, 255, 255), "BJK"},
    {"FIRTINA FK", rgb(128, 0, 32), rgb(0, 150, 214), "TRA"},
    {"BOĞAZ FK", rgb(255, 102, 0), rgb(0, 32, 96), "BGZ"},
    {"HALİÇ SK", rgb(0, 32, 91), rgb(255, 255, 255), "HLC"},
    {"GÖZDE FK", rgb(255, 204, 0), rgb(204, 0, 0), "GÖZ"},
    {"HALİKARNAS FK", rgb(0, 133, 62), rgb(0, 62, 126), "BOD"},
    {"CANİK FK", rgb(204, 0, 0), rgb(255, 255, 255), "CNK"},
    {"SULTANLAR FK", rgb(102, 45, 145), rgb(255, 215, 0), "SUL"},
    {"LİKYA FK", rgb(235, 28, 36), rgb(240, 240, 240), "LIK"},
    {"ALAİYE FK", rgb(255, 140, 0), rgb(0, 128, 0), "ALN"},
    {"İKONİON FK", rgb(0, 128, 0), rgb(255, 255, 255), "IKO"},
    {"KAPADOKYA FK", rgb(238, 28, 37), rgb(255, 204, 0), "KAP"},
    {"KIZILIRMAK SK", rgb(200, 16, 46), rgb(0, 90, 170), "KIZ"},
    {"ZEUGMA FK", rgb(220, 20, 60), rgb(0, 0, 0), "ZEU"},
    {"KAÇKAR FK", rgb(0, 140, 70), rgb(0, 90, 170), "KAC"},
    {"AMANOS FK", rgb(128, 0, 0), rgb(0, 120, 180), "AMA"},
    {"SEYHAN FK", rgb(0, 150, 255), rgb(0, 32, 96), "SEY"},
    {"NİKOMEDYA FK", rgb(0, 153, 51), rgb(0, 0, 0), "NIK"},
    {"ANGORA SK", rgb(255, 204, 0), rgb(0, 51, 153), "ANK"},
    {"SURİÇİ FK", rgb(20, 20, 20), rgb(230, 0, 0), "SUR"},
};

// The first row lands at index 68 of teams(), after 46 national sides and 22 Turkish clubs. Adding
// or removing a row in an earlier array shifts every index after it, so a position is not a
// lasting way to refer to a team.
constexpr TeamRow ENGLAND_ROWS[] = {
    {"CITIZENS FC", rgb(108, 171, 221), rgb(0, 32, 91), "MCI"},
    {"RED DEVILS FC", rgb(218, 41, 28), rgb(0, 0, 0), "MUN"},
    {"PENSIONERS FC", rgb(3, 70, 148), rgb(220, 30, 40), "CHE"},
    {"CANNONEERS FC", rgb(239, 1, 7), rgb(0, 50, 120), "ARS"},
    {"MERSEY REDS", rgb(200, 16, 46), rgb(246, 235, 97), "LIV"},
    {"LILYWHITES FC", rgb(240, 240, 240), rgb(19, 34, 87), "TOT"},
    {"TYNE MAGPIES", rgb(0, 0, 0), rgb(190, 190, 190), "NEW"},
    {"CLARET VILLANS", rgb(103, 14, 54), rgb(149, 191, 229), "AVL"},
    {"EAST END IRONS", rgb(122, 38, 58), rgb(27, 177, 231), "WHU"},
    {"TOFFEEMEN FC", rgb(39, 68, 136), rgb(255, 255, 255), "EVE"},
    {"SEAGULLS FC", rgb(60, 140, 215), rgb(255, 255, 255), "BHA"},
    {"OLD GOLD FC", rgb(253, 185, 19), rgb(35, 31, 32), "WOL"},
    {"FORESTERS FC", rgb(221, 0, 0), rgb(0, 80, 60), "NFO"},
    {"GLAZIERS FC", rgb(27, 69, 143), rgb(196, 18, 48), "CRY"},
    {"COTTAGERS FC", rgb(255, 255, 255), rgb(0, 0, 0), "FUL"},
    {"THAMES BEES", rgb(227, 6, 19), rgb(255, 200, 0), "BRE"},
    {"CHERRIES FC", rgb(180, 20, 30), rgb(20, 20, 20), "BOU"},
    {"FILBERT FOXES", rgb(0, 83, 160), rgb(253, 190, 17), "LEI"},
    {"TRACTOR BOYS", rgb(0, 51, 160), rgb(200, 16, 46), "IPS"},
    {"SOLENT SAINTS", rgb(215, 25, 32), rgb(0, 40, 100), "SOU"},
};

// PERICOS CF has the code "ESP", the same as the national side İSPANYA. The league tells the two
// records apart, one carrying "SPAIN" and the other "NATIONAL".
constexpr TeamRow SPAIN_ROWS[] = {
    {"BARCINO CF", rgb(165, 0, 68), rgb(0, 77, 152), "BAR"},
    {"MERENGUES CF", rgb(255, 255, 255), rgb(254, 190, 16), "RMA"},
    {"COLCHONEROS", rgb(203, 53, 36), rgb(39, 46, 97), "ATM"},
    {"PERICOS CF", rgb(0, 125, 197), rgb(255, 255, 255), "ESP"},
    {"HISPALIS CF", rgb(255, 255, 255), rgb(160, 0, 30), "SEV"},
    {"VERDIBLANCOS", rgb(0, 149, 74), rgb(255, 215, 0), "BET"},
    {"MURCIELAGOS CF", rgb(255, 255, 255), rgb(255, 125, 0), "VAL"},
    {"SUBMARINO CF", rgb(255, 222, 0), rgb(255, 255, 255), "VIL"},
    {"KONTXA CF", rgb(0, 103, 177), rgb(255, 220, 0), "RSO"},
    {"BILBO LEHOIAK", rgb(238, 37, 35), rgb(20, 20, 20), "ATH"},
    {"CELESTES CF", rgb(138, 195, 238), rgb(210, 0, 30), "CEL"},
    {"ROJILLOS CF", rgb(218, 41, 28), rgb(0, 33, 71), "OSA"},
    {"AZULONES CF", rgb(0, 74, 173), rgb(20, 20, 20), "GET"},
    {"BERMELLONES", rgb(200, 20, 40), rgb(0, 0, 0), "MLL"},
    {"FRANJIRROJOS", rgb(255, 255, 255), rgb(227, 6, 19), "RAY"},
    {"BABAZORROS", rgb(255, 255, 255), rgb(0, 56, 168), "ALA"},
    {"ONYAR CF", rgb(230, 30, 40), rgb(0, 30, 90), "GIR"},
    {"CANARIOS CF", rgb(255, 227, 0), rgb(0, 122, 255), "LPA"},
    {"PEPINEROS CF", rgb(0, 70, 150), rgb(0, 200, 100), "LEG"},
    {"PUCELANOS CF", rgb(102, 0, 153), rgb(255, 255, 255), "VLL"},
};

// Codes are not limited to plain letters: "S04" and "M05" contain digits, and the Ö of "KÖL" takes
// two bytes in UTF-8, which makes that code four bytes long. Anything that cuts or measures codes
// by bytes has to allow for this.
constexpr TeamRow GERMANY_ROWS[] = {
    {"ISAR STERNE", rgb(220, 5, 45), rgb(0, 102, 178), "BAY"},
    {"RUHRGELB SV", rgb(253, 225, 0), rgb(0, 0, 0), "BVB"},
    {"ADLER FRANKFURT", rgb(0, 0, 0), rgb(226, 0, 26), "FRA"},
    {"GEISSBÖCKE SV", rgb(255, 255, 255), rgb(237, 28, 36), "KÖL"},
    {"KNAPPEN SV", rgb(20, 60, 150), rgb(255, 255, 255), "S04"},
    {"NULLFÜNFER", rgb(221, 0, 33), rgb(0, 0, 0), "M05"},
    {"WERKSELF SV", rgb(227, 34, 25), rgb(60, 60, 60), "LEV"},
    {"ALLERWÖLFE", rgb(101, 179, 46), rgb(255, 255, 255), "WOB"},
    {"BREISGAU SC", rgb(0, 0, 0), rgb(237, 28, 36), "SCF"},
    {"KRAICHGAU SV", rgb(21, 94, 181), rgb(20, 20, 20), "TSG"},
    {"FOHLENELF", rgb(255, 255, 255), rgb(0, 200, 100), "BMG"},
    {"CANNSTATT SV", rgb(255, 255, 255), rgb(180, 20, 20), "VFB"},
    {"WESERSTADT SV", rgb(29, 146, 84), rgb(255, 140, 0), "SVW"},
    {"FUGGERSTADT FC", rgb(186, 55, 51), rgb(70, 133, 80), "FCA"},
    {"EISERNE FC", rgb(237, 28, 36), rgb(120, 120, 120), "FCU"},
    {"KIEZKICKER SV", rgb(98, 64, 52), rgb(255, 255, 255), "STP"},
    {"RAUTEN SV", rgb(0, 93, 164), rgb(230, 0, 20), "HSV"},
    {"MESSESTADT SV", rgb(255, 255, 255), rgb(12, 35, 64), "RBL"},
};

// "PAR" is DUCALI FC here and PARAGUAY among the national sides. Both records stay in the table,
// because the build does not look for repeated codes.
constexpr TeamRow ITALY_ROWS[] = {
    {"VECCHIA SIGNORA", rgb(0, 0, 0), rgb(212, 175, 55), "JUV"},
    {"BISCIONE FC", rgb(0, 104, 168), rgb(0, 0, 0), "INT"},
    {"DIAVOLO ROSSO", rgb(251, 9, 11), rgb(0, 0, 0), "MIL"},
    {"PARTENOPEI FC", rgb(18, 160, 215), rgb(255, 255, 255), "NAP"},
    {"GRANATA FC", rgb(139, 0, 0), rgb(255, 255, 255), "TOR"},
    {"DUCALI FC", rgb(255, 221, 0), rgb(0, 56, 168), "PAR"},
    {"LUPA CAPITOLINA", rgb(134, 38, 51), rgb(240, 188, 66), "ROM"},
    {"BIANCOCELESTI", rgb(135, 216, 247), rgb(255, 255, 255), "LAZ"},
    {"OROBICI FC", rgb(30, 113, 184), rgb(0, 0, 0), "ATA"},
    {"GIGLIO VIOLA", rgb(72, 44, 145), rgb(255, 255, 255), "FIO"},
    {"FELSINEI FC", rgb(26, 35, 72), rgb(164, 29, 33), "BOL"},
    {"GRIFONI FC", rgb(166, 31, 54), rgb(0, 43, 92), "GEN"},
    {"ZEBRETTE FC", rgb(255, 255, 255), rgb(50, 50, 50), "UDI"},
    {"SALENTINI FC", rgb(230, 0, 0), rgb(255, 221, 0), "LEC"},
    {"ISOLANI FC", rgb(163, 0, 39), rgb(0, 32, 91), "CAG"},
    {"SCALIGERI FC", rgb(0, 35, 149), rgb(255, 221, 0), "VER"},
    {"AZZURRI TOSCANI", rgb(0, 90, 170), rgb(255, 140, 0), "EMP"},
    {"LARIANI FC", rgb(0, 60, 140), rgb(120, 190, 235), "COM"},
    {"BRIANZOLI FC", rgb(224, 18, 35), rgb(0, 100, 60), "MON"},
    {"NEROVERDI FC", rgb(0, 130, 70), rgb(0, 0, 0), "SAS"},
};

// Three codes here recur in other arrays: "MAR" is also FAS, "SCO" is also İSKOÇYA and "TFC" is
// also LAKE ONTARIO FC.
constexpr TeamRow FRANCE_ROWS[] = {
    {"SEINE ROYALE FC", rgb(0, 65, 112), rgb(218, 41, 28), "PSG"},
    {"MASSILIA FC", rgb(255, 255, 255), rgb(42, 168, 220), "MAR"},
    {"GONES FC", rgb(255, 255, 255), rgb(200, 30, 60), "LYO"},
    {"DOGUES FC", rgb(227, 6, 19), rgb(0, 30, 80), "LIL"},
    {"ROCHER FC", rgb(227, 6, 19), rgb(210, 180, 100), "ASM"},
    {"AIGLONS FC", rgb(0, 0, 0), rgb(218, 41, 28), "NIC"},
    {"ROUGES BRETONS", rgb(20, 20, 20), rgb(226, 0, 26), "REN"},
    {"SANG ET OR", rgb(255, 209, 0), rgb(236, 28, 36), "RCL"},
    {"CIGOGNES FC", rgb(0, 148, 218), rgb(255, 255, 255), "STR"},
    {"CANARIS FC", rgb(252, 227, 0), rgb(0, 132, 61), "NAN"},
    {"CHAMPENOIS FC", rgb(227, 6, 19), rgb(240, 220, 150), "REI"},
    {"ARMORIQUE FC", rgb(227, 6, 19), rgb(0, 130, 200), "BST"},
    {"ANGEVINS FC", rgb(0, 0, 0), rgb(255, 240, 200), "SCO"},
    {"VIOLETTES FC", rgb(150, 100, 200), rgb(255, 255, 255), "TFC"},
    {"PAILLADINS FC", rgb(0, 40, 100), rgb(255, 102, 0), "MHS"},
    {"ICAUNAIS FC", rgb(255, 255, 255), rgb(0, 120, 210), "AJA"},
    {"CIEL ET MARINE", rgb(135, 206, 250), rgb(0, 32, 91), "HAC"},
    {"VERTS DU FOREZ", rgb(0, 146, 63), rgb(20, 20, 20), "STE"},
};

// "USA" is the id of this league and also the code of the national side ABD.
// teams_in_league("USA") compares league ids, so it returns these 30 clubs and not ABD.
constexpr TeamRow USA_ROWS[] = {
    {"BISCAYNE FC", rgb(247, 181, 205), rgb(35, 31, 32), "MIA"},
    {"FRONT RANGE FC", rgb(150, 10, 44), rgb(134, 159, 206), "COL"},
    {"PRAIRIE FIRE FC", rgb(175, 38, 38), rgb(20, 40, 80), "CHI"},
    {"HILL COUNTRY FC", rgb(0, 177, 64), rgb(0, 0, 0), "AUS"},
    {"LAKE ONTARIO FC", rgb(227, 24, 55), rgb(69, 85, 96), "TFC"},
    {"SUNSET BLVD FC", rgb(0, 36, 93), rgb(255, 200, 0), "LAG"},
    {"ANGELENOS FC", rgb(0, 0, 0), rgb(195, 158, 109), "LAF"},
    {"PUGET SOUND FC", rgb(93, 151, 50), rgb(35, 97, 146), "SEA"},
    {"TIMBERMEN FC", rgb(0, 72, 37), rgb(234, 190, 56), "PTL"},
    {"PEACHTREE FC", rgb(128, 0, 10), rgb(161, 141, 86), "ATL"},
    {"EMPIRE BLUES", rgb(108, 172, 228), rgb(255, 130, 0), "NYC"},
    {"HUDSON REDS", rgb(237, 30, 54), rgb(0, 60, 130), "NYR"},
    {"KEYSTONE FC", rgb(7, 27, 44), rgb(183, 160, 117), "PHI"},
    {"OHIO RIVER FC", rgb(240, 81, 51), rgb(38, 48, 92), "CIN"},
    {"HONKY TONK FC", rgb(236, 231, 83), rgb(31, 22, 70), "NSH"},
    {"ORANGE GROVE FC", rgb(99, 49, 137), rgb(255, 215, 140), "ORL"},
    {"CAPITOL UNITED", rgb(0, 0, 0), rgb(239, 62, 66), "DCU"},
    {"MINUTEMEN FC", rgb(12, 35, 64), rgb(206, 14, 45), "NER"},
    {"PLAINS FC", rgb(145, 176, 213), rgb(0, 33, 71), "SKC"},
    {"SALT FLATS FC", rgb(179, 18, 51), rgb(1, 59, 166), "RSL"},
    {"MONT ROYAL FC", rgb(0, 51, 161), rgb(0, 0, 0), "MTL"},
    {"COAST MOUNTAIN", rgb(0, 32, 91), rgb(155, 203, 235), "VAN"},
    {"HOUSTONIANS", rgb(255, 107, 0), rgb(16, 24, 32), "HOU"},
    {"TRINITY HOOPS", rgb(225, 35, 55), rgb(29, 46, 92), "DAL"},
    {"TWIN LAKES FC", rgb(88, 89, 91), rgb(155, 205, 235), "MIN"},
    {"EARTHSHAKERS", rgb(80, 150, 220), rgb(0, 0, 0), "SJE"},
    {"ARCH CITY FC", rgb(222, 4, 75), rgb(15, 21, 48), "STL"},
    {"CROWN CITY FC", rgb(0, 133, 202), rgb(20, 20, 20), "CLT"},
    {"GASLAMP FC", rgb(0, 43, 73), rgb(246, 164, 52), "SDF"},
    {"BUCKEYE CREW", rgb(20, 20, 20), rgb(255, 242, 0), "CLB"},
};

// A code cannot be worked out from the name: AL RASS FC has "KHO", while KHOBAR PEARLS has "QAD".
// Each new row needs its code written out.
constexpr TeamRow SAUDI_ROWS[] = {
    {"AL ZAEEM FC", rgb(0, 83, 160), rgb(120, 190, 235), "HIL"},
    {"AL AALAMI FC", rgb(255, 221, 0), rgb(0, 90, 200), "NAS"},
    {"AL AMEED FC", rgb(0, 0, 0), rgb(255, 221, 0), "ITT"},
    {"AL RAQI FC", rgb(0, 90, 40), rgb(255, 255, 255), "AHL"},
    {"AL LAYTH FC", rgb(255, 255, 255), rgb(120, 120, 120), "SHA"},
    {"AL FARES FC", rgb(0, 128, 64), rgb(214, 0, 28), "ETT"},
    {"AL NAMOOTH FC", rgb(0, 90, 160), rgb(0, 160, 80), "FAT"},
    {"QASSIM SKY FC", rgb(255, 215, 0), rgb(90, 60, 120), "TAA"},
    {"SUDAIR FC", rgb(255, 102, 0), rgb(0, 80, 160), "FAY"},
    {"AL RUWAD FC", rgb(200, 0, 0), rgb(255, 215, 0), "RAE"},
    {"ABHA HIGHLANDS", rgb(130, 0, 20), rgb(255, 215, 0), "DAM"},
    {"GULF PEARL FC", rgb(255, 215, 0), rgb(0, 128, 0), "KHA"},
    {"NAJD STARS FC", rgb(0, 0, 0), rgb(200, 0, 0), "RIY"},
    {"MAKKAH KNIGHTS", rgb(200, 0, 0), rgb(240, 240, 240), "WEH"},
    {"NAJRAN VALLEY", rgb(100, 60, 40), rgb(255, 220, 120), "OKH"},
    {"AL RASS FC", rgb(180, 0, 30), rgb(255, 215, 0), "KHO"},
    {"KHOBAR PEARLS", rgb(253, 0, 0), rgb(240, 230, 210), "QAD"},
    {"JOUF PALMS FC", rgb(0, 100, 50), rgb(255, 215, 0), "ORO"},
};

// The last block of the table, at indexes 212 to 231, which makes 232 teams in all. A club added
// at its end changes no other team's index.
constexpr TeamRow WORLD_ROWS[] = {
    {"DRAGOES AZUIS", rgb(0, 61, 165), rgb(255, 255, 255), "POR"},
    {"ARSENALISTAS", rgb(227, 6, 19), rgb(0, 120, 60), "BRA"},
    {"NORDLYS FK", rgb(255, 230, 0), rgb(0, 170, 140), "BOD"},
    {"DIKEFALOS FC", rgb(0, 0, 0), rgb(255, 255, 255), "PAOK"},
    {"ENCARNADOS", rgb(232, 0, 36), rgb(255, 230, 150), "BEN"},
    {"LEOES VERDES", rgb(0, 130, 74), rgb(255, 255, 255), "SCP"},
    {"GODENZONEN", rgb(255, 255, 255), rgb(210, 18, 42), "AJX"},
    {"BOEREN FC", rgb(237, 28, 36), rgb(255, 255, 255), "PSV"},
    {"MAASSTAD FC", rgb(255, 255, 255), rgb(255, 0, 0), "FEY"},
    {"PARKHEAD BHOYS", rgb(255, 255, 255), rgb(0, 135, 81), "CEC"},
    {"TEDDY BEARS FC", rgb(0, 56, 168), rgb(220, 0, 30), "RAN"},
    {"THRYLOS FC", rgb(225, 0, 15), rgb(20, 20, 20), "OLY"},
    {"MOZARTSTADT", rgb(255, 255, 255), rgb(240, 60, 90), "SAL"},
    {"HIRNYKY FC", rgb(255, 102, 0), rgb(0, 0, 0), "SHK"},
    {"BLAUW ZWART", rgb(0, 60, 140), rgb(0, 0, 0), "BRU"},
    {"XENEIZES", rgb(0, 53, 148), rgb(255, 203, 5), "BOC"},
    {"BANDA ROJA", rgb(240, 240, 240), rgb(200, 0, 40), "RIV"},
    {"RUBRO NEGRO", rgb(180, 0, 30), rgb(0, 0, 0), "FLA"},
    {"MODRI ZAGREB", rgb(0, 51, 160), rgb(150, 150, 150), "DZG"},
    {"PAARS WIT", rgb(255, 255, 255), rgb(82, 42, 129), "ANL"},
};

// Joins a row array to what its teams have in common, so the league id and the national flag are
// written once per array and not in every row.
struct LeagueRows {
    // Has to equal an id of the league table exactly. Nothing here checks it, and with a misspelt
    // id teams_in_league() would not find these teams under the proper one.
    std::string_view league;
    // Copied into every record of the block; true for the NATIONAL block alone.
    bool national;
    // Views the array without copying it, which works because the row arrays have static storage
    // and outlive the span.
    std::span<const TeamRow> rows;
};

// The order here is the order of teams(): the national sides fill 0 to 45, so GALATA FK is
// teams()[46] and FENER FK is teams()[47]. The ids run in the same sequence as the rows of
// leagues.cpp, so a change to one list calls for the same change in the other. A new row array
// reaches the table only once it is entered here.
constexpr LeagueRows TABLE_ORDER[] = {
    {"NATIONAL", true, NATIONAL_ROWS}, {"TURKEY", false, TURKEY_ROWS},  {"ENGLAND", false, ENGLAND_ROWS},
    {"SPAIN", false, SPAIN_ROWS},      {"GERMANY", false, GERMANY_ROWS}, {"ITALY", false, ITALY_ROWS},
    {"FRANCE", false, FRANCE_ROWS},    {"USA", false, USA_ROWS},         {"SAUDI", false, SAUDI_ROWS},
    {"WORLD", false, WORLD_ROWS},
};

// Flattens the blocks into one vector, block after block and row after row. It is called once, by
// the static in teams(); another call would make a separate table whose records the index does not
// point to.
std::vector<TeamRecord> build_team_table() {
    // Growing may move the records, which does no harm here because no pointer to one is taken
    // until the vector is finished.
    std::vector<TeamRecord> table;
    for (const LeagueRows& block : TABLE_ORDER) {
        for (const TeamRow& row : block.rows) {
            // The braces fill TeamRecord by position, so this order has to follow its declaration.
            // Code and league are both passed as strings, so swapping them would still compile.
            // The std::string() calls are written out because a string_view does not convert to a
            // string implicitly. The first Turkish row, for example, becomes "GALATA FK", its two
            // colours, "GAL", "TURKEY" and false.
            table.push_back({std::string(row.name), row.primary, row.secondary, std::string(row.code),
                             std::string(block.league), block.national});
        }
    }
    return table;
}

// Keys view the names inside teams(), which lives until the program ends.
const std::unordered_map<std::string_view, const TeamRecord*>& name_index() {
    // The lambda runs on the first lookup, and only once even if several threads arrive together.
    // Its call to teams() completes the table before the index exists, so at program exit the
    // index is destroyed first and its keys do not outlive the names they view.
    static const auto index = [] {
        std::unordered_map<std::string_view, const TeamRecord*> by_name;
        // The loop variable has to be a reference: with a copy, both the key and &team would refer
        // to an object that is gone after each pass. emplace() leaves an existing key alone, so if
        // two teams had the same name, the one earlier in table order would be found.
        for (const TeamRecord& team : teams()) by_name.emplace(team.name, &team);
        return by_name;
    }();
    return index;
}

}  // namespace

const std::vector<TeamRecord>& teams() {
    // Built on the first call and not at program start, so static initializers in other files can
    // use teams() whatever order the files are initialized in. Being const, the vector cannot grow
    // later, which would invalidate the pointers held by the index and by callers.
    static const std::vector<TeamRecord> table = build_team_table();
    return table;
}

// Looks the name up by hash, so the cost does not grow with the table as a scan's would. The match
// is exact: "FENER FK" gives its record, while "Fener FK" and an empty name give nullptr. The
// record belongs to teams(), so the caller must not delete it.
const TeamRecord* find_team(std::string_view name) {
    const auto& index = name_index();
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

// Scans the whole table and builds a new vector on each call, so a caller that needs the list
// often does better to keep it. Members come in table order: "TURKEY" gives 22 pointers, starting
// with GALATA FK. An unknown id gives an empty vector, not an error.
std::vector<const TeamRecord*> teams_in_league(std::string_view league) {
    std::vector<const TeamRecord*> members;
    for (const TeamRecord& team : teams()) {
        // Stores the address of the record in the table, not of a copy, so a team listed here and
        // the same team from find_team() are the same pointer.
        if (team.league == league) members.push_back(&team);
    }
    return members;
}

}  // namespace zf
