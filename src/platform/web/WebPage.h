// An HTML page, laid out by litehtml and turned into labels and images. It runs no scripts and loads nothing itself.
#pragma once

#include "base/Math.h"
#include "base/Text.h"
#include "engine/render/SpriteRef.h"

#include <memory>

class Node;

class WebPage {
public:
    WebPage(const std::string& html, Vec2 viewport);
    ~WebPage();

    const Strings& wantedPictures() const; // as the page writes their addresses
    void addPicture(const std::string& address, SpriteRef picture);

    void build(Node& parent);       // the parent's origin is the page's top left corner
    std::string linkAt(Vec2 point); // in the parent's space; empty if there is none

private:
    class Container;
    std::unique_ptr<Container> m_container;
};
