// Page 1, team selection: the top row, the two team columns, the box of both team lists and
// the start button.
#include "menu/main_menu.h"

namespace zf {

}  // namespace zf
