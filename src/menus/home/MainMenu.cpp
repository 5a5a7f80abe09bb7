#include "menus/home/MainMenu.h"

REGISTER_COMPONENT(MainMenu)
