// Opacity groups and drawables both have an alpha; tweens and clips fade either.
#pragma once

class Node;
class Object;

namespace opacity {

Object* holderOn(Node& node); // its opacity group, else its drawable, else null
bool isHolder(const Object& object);
float of(const Object& holder);
void set(Object& holder, float alpha);

} // namespace opacity
