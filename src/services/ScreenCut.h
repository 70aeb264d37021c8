// Pictures of the screen for sharing. Each draws the present frame anew, at whatever size the window has now.
#pragma once

#include "engine/render/Pixels.h"

class Node;

namespace screenCut {

Pixels stage();                   // the middle of the screen, as 640 x 1120
Pixels under(const Node& widget); // what lies in its rectangle

} // namespace screenCut
