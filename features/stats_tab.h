// The statistics page's cards of figures, built by stats_cards.cpp for the page of
// stats_tab.cpp.
#pragma once

#include <vector>

#include "features/stats_figures.h"

namespace zf {

class MainMenu;
class VBoxContainer;

// The favourite's card: title, form row, four cells and the two result boxes.
void add_favourite_card(VBoxContainer& column, MainMenu& menu, const FavouriteFigures& figures);
// Every stored match: counts with their shares, goals, the most goals and the biggest win.
void add_general_card(VBoxContainer& column, MainMenu& menu, const GeneralFigures& figures);
// The five most recent results, newest first.
void add_recent_card(VBoxContainer& column, MainMenu& menu, const std::vector<RecentRow>& rows);

}  // namespace zf
