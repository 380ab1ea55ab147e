/*
 * Finds a model's paint materials, restores the colour stored for its slot and applies a new
 * choice from the palette. Most of the work is keeping three colours apart: the material's
 * original one under a key of its own, the one now showing in "_MainColor", and the newly chosen
 * one in the material's colour. For a wave the materials are only made ready here. The Scarlet
 * takes a separate path and changes at once.
 */
#include "shell/paint/paint.hpp"

#include "common/palette.hpp"
#include "common/pref_keys.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "shell/paint/colour_wheel.hpp"

namespace rw {
namespace {

constexpr int kFactoryRedSwatch = 9;
constexpr std::size_t kFactoryRedPaint = 10;
constexpr std::string_view kOwnColor = "_OwnColor";

/// The colour that a material was made with, kept from before its first repaint.
Color ownColor(Material& material) {
    // The fallback counts only on the first call; later calls read back what that one stored. It
    // must therefore run before the material's colour is overwritten.
    const Color own = material.getColor(kOwnColor, material.color);
    material.setColor(kOwnColor, own);
    return own;
}

/// The Scarlet has no colour wave. It changes at once, between a metallic factory red and a solid coat.
void applyFactoryFinish(Object& model, bool red, Color otherwise) {
    for (const MaterialPtr& material : paintMaterials(model)) {
        // Called for its side effect: the next line overwrites the colour, and offerOwnPaint needs
        // the original afterwards.
        ownColor(*material);
        material->color = red ? kPalette[kFactoryRedPaint] : otherwise;
        material->metallic = red ? 0.6f : 0;
        material->setColor("_MainColor", material->color);
    }
}

} // namespace

// Lists a material once even if several renderers share it.
std::vector<MaterialPtr> paintMaterials(const Object& model) {
    std::vector<MaterialPtr> found;
    for (const auto& renderer : model.getAllInTree<MeshRenderer>(Search::All))
        for (const MaterialPtr& material : renderer->materials)
            if (material && material->name.starts_with(kPaintPrefix) && !std::ranges::count(found, material))
                found.push_back(material);
    return found;
}

void restorePaint(Object& model, CarSlot slot, const Preferences& prefs) {
    const int stored = paintIndexFrom(prefs.getInt(pref::carcolnum(slot)));
    if (!isPaintable(slot) || stored == 0)
        return;
    const Color color = kPalette[std::size_t(stored)];
    if (slot == CarSlot::Scarlet)
        return applyFactoryFinish(model, prefs.getInt(pref::FactoryRed) == 1, color);
    // Leaves the material's own colour field alone, so a later ownColor still finds the original
    // there.
    for (const MaterialPtr& material : paintMaterials(model))
        material->setColor("_MainColor", color);
}

void Palette::offerOwnPaint(Object& model) {
    const auto materials = paintMaterials(model);
    // Both lists must have a first entry. The first material speaks for the whole model, and paint
    // with 0 later applies this swatch's colour to all paint materials.
    if (!materials.empty())
        colorButtons.front()->color = wheel->colors.front() = ownColor(*materials.front());
}

void Palette::paint(Object& model, CarSlot slot, int no, Vec3 start, Preferences& prefs) const {
    // An index outside the swatches throws here, before anything is stored.
    const Color color = colorButtons.at(std::size_t(no))->color;
    prefs.setInt(pref::carcolnum(slot), no);
    if (slot == CarSlot::Scarlet) {
        // Swatch 9 stores 1 and any other 0, which is how restorePaint picks the same finish
        // again.
        prefs.setInt(pref::FactoryRed, no == kFactoryRedSwatch);
        return applyFactoryFinish(model, no == kFactoryRedSwatch, color);
    }
    // On a first repaint "_MainColor" may be unset, and the original colour stands in. It has to
    // be read before the new colour replaces it.
    for (const MaterialPtr& material : paintMaterials(model)) {
        // The old colour shows until the wave has passed over it.
        material->setColor("_MainColor", material->getColor("_MainColor", ownColor(*material)));
        material->color = color;
        material->setVector("_StartPos", Vec4(start, 0));
    }
}

} // namespace rw
