// The stand-in for a phone's share sheet: it shows the saved picture and where it is, and copies the text.
#pragma once

#include "engine/scene/Component.h"

#include <filesystem>

class Image;
class Label;

class ShareSheet : public Component {
public:
    static void open(const std::string& text, const std::filesystem::path& picture);

    void declare(Fields& fields) override;

private:
    void copy();
    void close() { node().destroy(); }

    Ref<Image> m_picture;
    Ref<Label> m_text, m_path;
    Ref<Node> m_copied;
};
