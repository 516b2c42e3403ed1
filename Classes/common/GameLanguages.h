// The languages that the game offers, and their fonts.
#pragma once

// Tells LocalizedMgr about them; start-up calls it before the first screen is built.
void setUpLanguages();
