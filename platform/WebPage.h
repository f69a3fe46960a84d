#pragma once
// What the game tells the page around it, in the browser build; on the
// desktop there is no page and these do nothing.

#include <string>

// Fills the page's controls line (the element with id "controls") with html.
void showControlsOnPage(const std::string& html);
