/*
 * Maps layer names to numbers and tells which layers meet. The table is read from the "Layers"
 * asset and reached through a service, and the lookups below fall back to harmless defaults when
 * it is null.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/Assets.h"
#include "engine/core/Service.h"

namespace smudgery {
namespace {

// Bit j of `ignored[i]` is set when layers i and j pass through each other.
struct LayerTable {
    std::map<std::string, int, std::less<>> indexes;
    std::array<uint32_t, Layers::kCount> ignored{};

    int IndexOf(const DataNode& name) const {
        const auto found = indexes.find(name.Text());
        if (found == indexes.end()) name.Fail("unknown layer '" + name.Text() + "'");
        return found->second;
    }
};

void Read(const DataNode& document, LayerTable& table, const ReadContext&) {
    for (const auto& [section, content] : document.Entries()) {
        if (section.Text() != "layers" && section.Text() != "ignore") {
            section.Fail("unknown field '" + section.Text() + "'");
        }
        for (const auto& [name, value] : content.Entries()) {
            if (section.Text() == "layers") {
                const int index = ReadAs<int>(value);
                if (index < 0 || index >= Layers::kCount) value.Fail("no layer can have the number " + value.Text());
                table.indexes[name.Text()] = index;
                continue;
            }
            // The names are looked up in `indexes`, so the "layers" section must be read before
            // "ignore". Both directions are set to keep the table symmetric: for layers 3 and 5,
            // entry 3 gains the bit 32 and entry 5 the bit 8.
            for (const DataNode& other : value.Items()) {
                table.ignored[table.IndexOf(name)] |= 1u << table.IndexOf(other);
                table.ignored[table.IndexOf(other)] |= 1u << table.IndexOf(name);
            }
        }
    }
}

struct LoadedLayers {
    /// Null when the file failed to load, which has been reported once with its file and line. Every name then stands
    /// for the default layer, on which everything meets everything: the game plays on, if oddly, rather than failing
    /// wherever a layer is named.
    const LayerTable* table = Assets::Load<LayerTable>("Layers");
};

}  // namespace

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // A repeated name sets the same bit again, and an unknown one throws from Index.
    for (const std::string_view name : names) mask.bits |= 1u << Layers::Index(name);
    return mask;
}

std::optional<int> Layers::Find(std::string_view name) {
    const LayerTable* table = Service<LoadedLayers>().table;
    if (!table) return 0;
    const auto found = table->indexes.find(name);
    return found == table->indexes.end() ? std::nullopt : std::optional(found->second);
}

int Layers::Index(std::string_view name) {
    const std::optional<int> index = Find(name);
    if (!index) throw std::out_of_range("unknown layer '" + std::string(name) + "'");
    return *index;
}

LayerMask Layers::CollidingWith(int layer) {
    const LayerTable* table = Service<LoadedLayers>().table;
    // The mask is the complement of the ignored bits, so a layer without entries meets all others.
    // With a table present, a layer out of range throws from `at`.
    return table ? LayerMask{~table->ignored.at(static_cast<size_t>(layer))} : LayerMask::All();
}

}  // namespace smudgery
