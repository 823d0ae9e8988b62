/*
 * Grows ribbon-shaped plants and drops them near a moving object's path. A plant builds its
 * triangles once and then only moves its vertices, until its timer runs out and it disables
 * itself. The seeder makes a pool on its first frame, which its later frames rely on. It calls
 * ResetTimer on what it takes from there, so that a plant that has finished growing starts again.
 */
#include "arena/decoration/Plant.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace smudgery {
namespace {

const Registration<Plant, PlantSeeder> registration;

/// The share of the length from which the blade narrows.
constexpr float kTipStart = 0.8f;
// Caps the segments, so a ribbon has at most 257 rings and 514 vertices.
constexpr int kMostRings = 256;

constexpr int kPlantsInAdvance = 10;
/// How far a plant may land from the seeder, in plant distances.
constexpr float kScatter = 10;
constexpr float kSmallestPlant = 0.75f;
constexpr float kLargestPlant = 1.25f;

Quat RandomTurn(RandomStream& random) { return AngleAxis(random.Range(0.0f, 360.0f), kUp); }

}  // namespace

void Plant::Describe(Schema<Plant>& schema) {
    schema.Field("m_baseSize", &Plant::m_baseSize)
        .Field("m_height", &Plant::m_height)
        .Field("m_defintion", &Plant::m_defintion)
        .Field("m_growDuration", &Plant::m_growDuration)
        .Field("m_laps", &Plant::m_laps);
}

void Plant::OnCreate() { m_meshFilter = Get<MeshRenderer>(); }

void Plant::OnFirstFrame() {
    // The vertices must exist before they are placed, since UpdateVertexPositions takes the ring
    // count from the mesh.
    Regenerate();
    UpdateVertexPositions(0);
    ResetTimer();
}

void Plant::OnFrame() {
    m_timer -= Time::Delta();
    if (m_timer < 0) {
        m_timer = 0;
        SetEnabled(false);
    }
    // With 2 of 5 seconds left the growth is 0.6. The frame that ends the growth still gets here,
    // with the timer at 0, and so leaves the blade in its full shape.
    UpdateVertexPositions(1 - InverseLerp(0, m_growDuration, m_timer));
}

void Plant::ResetTimer() {
    m_timer = m_growDuration;
    SetEnabled(true);
}

void Plant::Regenerate() {
    MeshData& mesh = m_meshFilter->OwnMesh().Edit();
    mesh.Clear();
    m_defintion = std::min(m_defintion, kMostRings);
    if (m_defintion <= 0) return;
    mesh.positions.resize(2 * static_cast<size_t>(m_defintion + 1));
    for (int v = 0; v < 2 * m_defintion; v += 2) {
        // Vertices come in pairs, one for each edge, and two triangles join a pair to the next.
        mesh.triangles.insert(mesh.triangles.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
    }
}

void Plant::UpdateVertexPositions(float delta) {
    if (m_defintion <= 0) return;
    std::vector<Vec3>& vertices = m_meshFilter->OwnMesh().Edit().positions;
    const size_t rings = vertices.size() / 2;
    // With 4 laps this is 8 pi at growth 0. It falls to 0 at growth 1, where the ring centres
    // stand in a straight line.
    const float curl = 2 * (1 - delta) * m_laps * kPi;
    for (size_t ring = 0; ring < rings; ++ring) {
        const float along = static_cast<float>(ring) / static_cast<float>(rings);
        const float angle = curl * along;
        // The last ring of 32 segments has `along` at 32/33, so a grown blade is about 1.94 times
        // m_height high.
        const Vec3 center = (kUp * (1 + std::cos(angle)) + kForward * std::sin(angle)) * (m_height * delta * along);
        const Vec3 edge = kRight * Lerp(m_baseSize / 2, 0.0f, InverseLerp(kTipStart, 1, along));
        vertices[2 * ring] = center + edge;
        vertices[2 * ring + 1] = center - edge;
    }
}

void PlantSeeder::Describe(Schema<PlantSeeder>& schema) {
    schema.Field("m_plantDistance", &PlantSeeder::m_plantDistance).Field("m_plant", &PlantSeeder::m_plant);
}

void PlantSeeder::OnFirstFrame() {
    m_lastPosition = Object().Position();
    m_plantPool.emplace(m_plant, nullptr, kPlantsInAdvance, true);
}

void PlantSeeder::OnFrame() {
    // No manager knows this pool, so it takes withered plants back here.
    m_plantPool->Update();
    if (Distance(Object().Position(), m_lastPosition) <= m_plantDistance) return;
    // The way is measured from here on, so a long jump drops one plant, not one for each distance
    // passed.
    m_lastPosition = Object().Position();
    DropPlant();
}

void PlantSeeder::DropPlant() {
    const Vec3 direction = RandomTurn(m_scatter) * Object().Forward();
    const Ref<SceneObject> copy = m_plantPool->Get();
    if (!copy) return;
    SceneObject& plant = *copy;
    plant.SetPosition(m_lastPosition + direction * m_scatter.Range(0.0f, m_plantDistance * kScatter));
    if (const Ref<Plant> grown = plant.Get<Plant>()) grown->ResetTimer();
    // The turn adds to the rotation that the object has, while the scale below replaces the old
    // one, so reuse doesn't pile up sizes.
    plant.SetRotation(RandomTurn(m_scatter) * plant.Rotation());
    plant.SetLocalScale(Vec3(m_scatter.Range(kSmallestPlant, kLargestPlant)));
}

}  // namespace smudgery
