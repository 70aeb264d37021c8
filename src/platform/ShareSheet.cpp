/*
 * Builds the sheet from a template, fills in the picture, the text and the path, and offers
 * handlers that copy the text and close the sheet.
 */
#include "platform/ShareSheet.h"

#include "engine/render/Pixels.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/Platform.h"

void ShareSheet::open(const std::string& text, const std::filesystem::path& picture)
{
    // Loaded before the sheet exists, so a load that throws leaves no half-filled sheet on the
    // screen.
    const SpriteRef sprite = SpriteRef::from(Pixels::load(picture));
    ShareSheet& sheet = Template("share-sheet").instantiate().get<ShareSheet>();
    sheet.m_picture->setSprite(sprite);
    sheet.m_text->setText(text);
    sheet.m_path->setText(picture.string());
}

void ShareSheet::copy()
{
    if (Platform::get().copyText(m_text->text()))
        m_copied->show();
}

void ShareSheet::declare(Fields& fields)
{
    fields.add("picture", m_picture);
    fields.add("text", m_text);
    fields.add("path", m_path);
    fields.add("copied", m_copied);
    HANDLER(copy);
    HANDLER(close);
}
