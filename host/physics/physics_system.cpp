// PhysicsSystem: the Box2D world behind colliders and bodies, its per-layer query trees and the sync
// between objects and bodies.
//
// [SECTION] State
// [SECTION] Shapes
// [SECTION] Bodies
// [SECTION] Sync
// [SECTION] Fixed step
// [SECTION] Queries
// [SECTION] Component entry points
//
// Every collider has a body: the one of the Rigidbody2D on its object, or a static body of its own
// object's that only carries colliders. Bodies are keyed by object, so the colliders of one object share
// one body and a Rigidbody2D added later simply turns that body dynamic (b2Body::SetType keeps the
// fixtures).
//
// Queries do not use the world's own broad phase: with every collider in one tree, a point query for
// one layer would walk past all the colliders of the other layers that lie around the point. Instead
// each layer has its own b2DynamicTree with one proxy per collider (the box around all its fixtures),
// and a hit in a tree is confirmed with b2Fixture::TestPoint.
//
// Objects do not tell anyone when they move. The host counts transform changes, so a sync that finds
// the count unchanged does nothing; otherwise it compares the bodies with their objects. That is done
// per layer, on demand: a query compares only the bodies on the layers it asks for, and the fixed step
// compares all of them, but only when there is a Rigidbody2D that could meet them.

#include "host/physics/physics_system.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "host/core/log.h"
#include "host/core/transform.h"
#include "host/math/mathf.h"
#include "host/physics/collider_2d.h"
#include "host/physics/layer_mask.h"
#include "host/physics/polygon_partition_internal.h"
#include "host/physics/rigidbody.h"
#include "host/physics/rigidbody_2d.h"

namespace Host {

// ---------------------------------------------------------------------------------------------
// [SECTION] State
// ---------------------------------------------------------------------------------------------

namespace {

// Where an object is, as read from its transform. Compared exactly: any change moves the body.
struct ObjectPose {
    Vector3 position{0, 0, 0};
    Quaternion rotation = Quaternion::Identity();
    Vector3 scale{1, 1, 1};
    friend bool operator==(const ObjectPose&, const ObjectPose&) = default;
};

ObjectPose ReadPose(const GameObject& go) {
    const Transform* t = go.GetTransform();
    return {t->Position(), t->Rotation(), t->LossyScale()};
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Finite(const ObjectPose& p) {
    return Finite(p.position) && Finite(p.scale) && std::isfinite(p.rotation.x) &&
           std::isfinite(p.rotation.y) && std::isfinite(p.rotation.z) && std::isfinite(p.rotation.w);
}

// The rotation about z: the angle of the rotated x axis, seen from above.
float AngleOf(const Quaternion& q) {
    Vector3 r = q * Vector3::Right();
    return std::atan2(r.y, r.x);
}

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        default:
            return b2_staticBody;
    }
}

constexpr int32 kNoProxy = b2_nullNode;

}  // namespace

struct PhysicsSystem::Impl {
    struct BodyEntry {
        bool used = false;
        b2Body* body = nullptr;
        Ref<GameObject> object;
        uint64_t objectId = 0;
        Ref<Rigidbody2D> rigidbody;  // empty: a static carrier of colliders
        std::vector<int32_t> colliders;
        int layer = 0;              // the object's layer when last synced
        int32_t layerIndex = -1;    // place in layerBodies[layer]
        ObjectPose pose;            // the object's placement when last synced
        b2Vec2 bodyPosition{0, 0};  // the body's exact placement when last synced
        float bodyAngle = 0;
        bool warnedNonFinite = false;
    };
    struct ColliderEntry {
        bool used = false;
        Ref<Collider2D> collider;
        int32_t body = -1;
        std::vector<b2Fixture*> fixtures;
        int layer = 0;
        int32 proxy = kNoProxy;
        uint64_t serial = 0;
        bool shapeDirty = true;
    };

    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<BodyEntry> bodies;
    std::vector<int32_t> freeBodies;
    std::vector<ColliderEntry> colliders;
    std::vector<int32_t> freeColliders;
    std::unordered_map<uint64_t, int32_t> bodyOfObject;
    std::array<b2DynamicTree, Layers::kCount> trees;
    std::array<int, Layers::kCount> treeCounts{};
    uint32_t filledLayers = 0;  // bit n: trees[n] holds a proxy
    std::vector<Ref<Rigidbody>> bodies3d;
    std::vector<int32_t> pending;  // colliders whose shape must be (re)built
    // Bodies by their object's layer, and the transform change count each layer was last synced at: a
    // query brings only its own layers up to date.
    std::array<std::vector<int32_t>, Layers::kCount> layerBodies;
    std::array<uint64_t, Layers::kCount> layerSeen{};
    uint64_t seenLayerChanges = 0;
    int colliderCount = 0;
    int bodyCount = 0;
    int rigidbodyCount = 0;

    struct Move {
        int32_t body;
        bool hasPosition, hasRotation;
        b2Vec2 position;
        float angle;
        b2Vec2 savedVelocity;
        float savedAngularVelocity;
    };
    std::vector<Move> moves;
    std::vector<detail::ShapePiece> pieces;
    std::vector<std::pair<uint64_t, Collider2D*>> hits;

    // --- Shapes
    void Rebuild(int32_t slot);
    void UpdateProxy(int32_t slot);
    void RemoveProxy(ColliderEntry& e);
    void DestroyFixtures(ColliderEntry& e);
    void MarkShapeDirty(int32_t slot);

    // --- Bodies
    int32_t AcquireBody(GameObject& go);
    void ReleaseBodyIfUnused(int32_t b);
    void ApplySettings(BodyEntry& be, const Rigidbody2D& rb);
    void SyncBody(int32_t b);
    void WriteBack(int32_t b);

    // --- Sync and queries
    static constexpr uint32_t kAllLayerBits = 0xFFFFFFFFu;
    // Brings the bodies and colliders on the layers of `mask` to where their objects are.
    void Sync(uint32_t mask);
    void FollowLayerChanges();
    void AddToLayer(int32_t b, int layer);
    void RemoveFromLayer(int32_t b);
    // After the world itself moved objects: layers that were up to date before still are.
    void KeepLayersCurrent(uint64_t before);
    struct PointQuery;
};

// ---------------------------------------------------------------------------------------------
// [SECTION] Shapes
// ---------------------------------------------------------------------------------------------

namespace {

// Fills a Box2D polygon straight from a convex piece. b2PolygonShape::Set would weld corners closer than
// Box2D's slop (so small pieces turn into a default box) and asserts on thin ones; a piece is already
// convex, so only the winding needs fixing. Answers the area, 0 when the piece covers nothing.
float MakePolygon(const detail::ShapePiece& piece, b2PolygonShape& shape) {
    const int n = piece.count;
    if (n < 3 || n > b2_maxPolygonVertices) return 0;
    double area2 = detail::SignedArea2(std::span<const Vector2>(piece.points.data(), static_cast<size_t>(n)));
    if (!(std::abs(area2) > 1e-12)) return 0;
    for (int i = 0; i < n; ++i) {
        const Vector2& p = piece.points[static_cast<size_t>(area2 > 0 ? i : n - 1 - i)];
        shape.m_vertices[i].Set(p.x, p.y);
    }
    shape.m_count = n;
    b2Vec2 centroid(0, 0);
    for (int i = 0; i < n; ++i) {
        b2Vec2 edge = shape.m_vertices[(i + 1) % n] - shape.m_vertices[i];
        shape.m_normals[i] = b2Cross(edge, 1.0f);
        shape.m_normals[i].Normalize();
        centroid += shape.m_vertices[i];
    }
    shape.m_centroid = (1.0f / static_cast<float>(n)) * centroid;
    shape.m_radius = b2_polygonRadius;
    return static_cast<float>(std::abs(area2) * 0.5);
}

}  // namespace

void PhysicsSystem::Impl::DestroyFixtures(ColliderEntry& e) {
    if (e.body >= 0)
        for (b2Fixture* f : e.fixtures) bodies[static_cast<size_t>(e.body)].body->DestroyFixture(f);
    e.fixtures.clear();
}

void PhysicsSystem::Impl::Rebuild(int32_t slot) {
    ColliderEntry& e = colliders[static_cast<size_t>(slot)];
    Collider2D* collider = e.collider.Get();
    if (!collider) return;
    BodyEntry& be = bodies[static_cast<size_t>(e.body)];
    DestroyFixtures(e);
    pieces.clear();
    collider->BuildPieces(Vector2(be.pose.scale.x, be.pose.scale.y), pieces);
    for (const detail::ShapePiece& piece : pieces) {
        b2FixtureDef def;
        def.isSensor = collider->IsTrigger();
        def.friction = 0.4f;
        b2CircleShape circle;
        b2PolygonShape polygon;
        float area = 0;
        if (piece.circle) {
            if (!std::isfinite(piece.radius) || !std::isfinite(piece.center.x) ||
                !std::isfinite(piece.center.y))
                continue;
            circle.m_p.Set(piece.center.x, piece.center.y);
            circle.m_radius = piece.radius;
            area = Mathf::PI * piece.radius * piece.radius;
            def.shape = &circle;
        } else {
            area = MakePolygon(piece, polygon);
            if (area <= 0) continue;
            def.shape = &polygon;
        }
        // Box2D asserts when it computes the mass of a sliver; such a piece weighs nothing instead.
        def.density = area > 1e-6f ? 1.0f : 0.0f;
        e.fixtures.push_back(be.body->CreateFixture(&def));
    }
    e.shapeDirty = false;
    UpdateProxy(slot);
}

void PhysicsSystem::Impl::UpdateProxy(int32_t slot) {
    ColliderEntry& e = colliders[static_cast<size_t>(slot)];
    if (e.fixtures.empty()) {
        RemoveProxy(e);
        return;
    }
    const b2Transform& xf = bodies[static_cast<size_t>(e.body)].body->GetTransform();
    b2AABB box;
    for (size_t i = 0; i < e.fixtures.size(); ++i) {
        b2AABB piece;
        e.fixtures[i]->GetShape()->ComputeAABB(&piece, xf, 0);
        if (i == 0)
            box = piece;
        else
            box.Combine(piece);
    }
    if (e.proxy == kNoProxy) {
        auto& tree = trees[static_cast<size_t>(e.layer)];
        e.proxy = tree.CreateProxy(box, reinterpret_cast<void*>(static_cast<intptr_t>(slot)));
        if (treeCounts[static_cast<size_t>(e.layer)]++ == 0)
            filledLayers |= 1u << static_cast<unsigned>(e.layer);
    } else {
        trees[static_cast<size_t>(e.layer)].MoveProxy(e.proxy, box, b2Vec2(0, 0));
    }
}

void PhysicsSystem::Impl::RemoveProxy(ColliderEntry& e) {
    if (e.proxy == kNoProxy) return;
    trees[static_cast<size_t>(e.layer)].DestroyProxy(e.proxy);
    e.proxy = kNoProxy;
    if (--treeCounts[static_cast<size_t>(e.layer)] == 0)
        filledLayers &= ~(1u << static_cast<unsigned>(e.layer));
}

void PhysicsSystem::Impl::MarkShapeDirty(int32_t slot) {
    ColliderEntry& e = colliders[static_cast<size_t>(slot)];
    if (e.shapeDirty) return;
    e.shapeDirty = true;
    pending.push_back(slot);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Bodies
// ---------------------------------------------------------------------------------------------

int32_t PhysicsSystem::Impl::AcquireBody(GameObject& go) {
    auto found = bodyOfObject.find(go.InstanceId());
    if (found != bodyOfObject.end()) return found->second;
    int32_t b;
    if (!freeBodies.empty()) {
        b = freeBodies.back();
        freeBodies.pop_back();
    } else {
        b = static_cast<int32_t>(bodies.size());
        bodies.emplace_back();
    }
    BodyEntry& be = bodies[static_cast<size_t>(b)];
    be = BodyEntry{};
    be.used = true;
    be.object = &go;
    be.objectId = go.InstanceId();
    be.pose = ReadPose(go);
    if (!Finite(be.pose)) {
        Log::Error("Physics: the object's placement is not finite; its body starts at the origin.", &go);
        be.warnedNonFinite = true;
        be.pose = ObjectPose{};
    }
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(be.pose.position.x, be.pose.position.y);
    def.angle = AngleOf(be.pose.rotation);
    be.body = world.CreateBody(&def);
    be.bodyPosition = be.body->GetPosition();
    be.bodyAngle = be.body->GetAngle();
    AddToLayer(b, go.Layer());
    bodyOfObject[be.objectId] = b;
    ++bodyCount;
    return b;
}

void PhysicsSystem::Impl::ReleaseBodyIfUnused(int32_t b) {
    BodyEntry& be = bodies[static_cast<size_t>(b)];
    if (!be.colliders.empty() || be.rigidbody.WasSet()) return;
    world.DestroyBody(be.body);
    RemoveFromLayer(b);
    bodyOfObject.erase(be.objectId);
    be = BodyEntry{};
    freeBodies.push_back(b);
    --bodyCount;
}

void PhysicsSystem::Impl::ApplySettings(BodyEntry& be, const Rigidbody2D& rb) {
    b2BodyType type = ToBox2D(rb.BodyType());
    if (be.body->GetType() != type) be.body->SetType(type);
    be.body->SetGravityScale(rb.GravityScale());
    if (be.body->IsEnabled() != rb.Simulated()) be.body->SetEnabled(rb.Simulated());
}

void PhysicsSystem::Impl::SyncBody(int32_t b) {
    BodyEntry& be = bodies[static_cast<size_t>(b)];
    GameObject* go = be.object.Get();
    if (!go) return;
    ObjectPose now = ReadPose(*go);
    if (now == be.pose) return;
    if (!Finite(now)) {
        if (!be.warnedNonFinite)
            Log::Error("Physics: the object's placement is not finite; its body stays where it was.", go);
        be.warnedNonFinite = true;
        return;
    }
    be.warnedNonFinite = false;
    const bool rescaled = !(now.scale == be.pose.scale);
    be.pose = now;
    be.body->SetTransform(b2Vec2(now.position.x, now.position.y), AngleOf(now.rotation));
    be.bodyPosition = be.body->GetPosition();
    be.bodyAngle = be.body->GetAngle();
    if (be.body->GetType() == b2_dynamicBody) be.body->SetAwake(true);
    for (int32_t slot : be.colliders) {
        if (rescaled)
            MarkShapeDirty(slot);
        else if (!colliders[static_cast<size_t>(slot)].shapeDirty)
            UpdateProxy(slot);
    }
}

// Puts the object where its body is, keeping its depth and its tilt about x and y.
void PhysicsSystem::Impl::WriteBack(int32_t b) {
    BodyEntry& be = bodies[static_cast<size_t>(b)];
    GameObject* go = be.object.Get();
    if (!go) return;
    const b2Vec2 p = be.body->GetPosition();
    const float angle = be.body->GetAngle();
    if (p == be.bodyPosition && angle == be.bodyAngle) return;
    Transform* t = go->GetTransform();
    if (!(p == be.bodyPosition)) t->SetPosition(Vector3(p.x, p.y, be.pose.position.z));
    if (angle != be.bodyAngle)
        t->SetRotation(Quaternion::AngleAxis((angle - be.bodyAngle) * Mathf::Rad2Deg, Vector3::Forward()) *
                       be.pose.rotation);
    be.pose = ReadPose(*go);
    be.bodyPosition = p;
    be.bodyAngle = angle;
    for (int32_t slot : be.colliders)
        if (!colliders[static_cast<size_t>(slot)].shapeDirty) UpdateProxy(slot);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Sync
// ---------------------------------------------------------------------------------------------

void PhysicsSystem::Impl::AddToLayer(int32_t b, int layer) {
    BodyEntry& be = bodies[static_cast<size_t>(b)];
    auto& list = layerBodies[static_cast<size_t>(layer)];
    be.layer = layer;
    be.layerIndex = static_cast<int32_t>(list.size());
    list.push_back(b);
}

void PhysicsSystem::Impl::RemoveFromLayer(int32_t b) {
    BodyEntry& be = bodies[static_cast<size_t>(b)];
    auto& list = layerBodies[static_cast<size_t>(be.layer)];
    const auto at = static_cast<size_t>(be.layerIndex);
    list[at] = list.back();
    bodies[static_cast<size_t>(list[at])].layerIndex = static_cast<int32_t>(at);
    list.pop_back();
    be.layerIndex = -1;
}

void PhysicsSystem::Impl::FollowLayerChanges() {
    if (GameObject::LayerChangeCount() == seenLayerChanges) return;
    seenLayerChanges = GameObject::LayerChangeCount();
    for (size_t b = 0; b < bodies.size(); ++b) {
        BodyEntry& be = bodies[b];
        GameObject* go = be.used ? be.object.Get() : nullptr;
        if (!go || go->Layer() == be.layer) continue;
        RemoveFromLayer(static_cast<int32_t>(b));
        AddToLayer(static_cast<int32_t>(b), go->Layer());
        // The new layer may be up to date already; this body was not.
        SyncBody(static_cast<int32_t>(b));
        for (int32_t slot : be.colliders) {
            ColliderEntry& e = colliders[static_cast<size_t>(slot)];
            const bool placed = e.proxy != kNoProxy;
            RemoveProxy(e);
            e.layer = be.layer;
            if (placed) UpdateProxy(slot);
        }
    }
}

void PhysicsSystem::Impl::Sync(uint32_t mask) {
    FollowLayerChanges();
    const uint64_t now = Transform::ChangeCount();
    for (uint32_t layers = mask; layers != 0; layers &= layers - 1) {
        const auto layer = static_cast<size_t>(__builtin_ctz(layers));
        if (layerSeen[layer] == now) continue;
        for (int32_t b : layerBodies[layer]) SyncBody(b);
        layerSeen[layer] = now;
    }
    // New and edited shapes, whatever their layer: there are few, and a body not synced yet is
    // rebuilt again if its scale turns out to have changed.
    for (int32_t slot : pending) {
        ColliderEntry& e = colliders[static_cast<size_t>(slot)];
        if (e.used && e.shapeDirty) Rebuild(slot);
    }
    pending.clear();
}

void PhysicsSystem::Impl::KeepLayersCurrent(uint64_t before) {
    const uint64_t now = Transform::ChangeCount();
    for (uint64_t& seen : layerSeen)
        if (seen == before) seen = now;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Fixed step
// ---------------------------------------------------------------------------------------------

void PhysicsSystem::FixedStep(float dt) {
    Impl& m = *impl_;
    if (!(dt > 0)) return;
    // Three-dimensional bodies are only moved; they go first so 2D colliders on them see the move.
    for (size_t i = 0; i < m.bodies3d.size(); ++i)
        if (Rigidbody* body = m.bodies3d[i].Get()) body->ApplyMoves();
    // Without a Rigidbody2D nothing in the world moves by itself, and queries sync what they need.
    // The world is still stepped: Box2D keeps every moved shape in a buffer that only a step empties,
    // and queries move shapes every frame, so an unstepped world grows for as long as the game runs
    // (about 0.5 MB a game hour of play). Static shapes make no contacts: the step costs little.
    if (m.rigidbodyCount == 0) {
        if (m.world.GetBodyCount() > 0) m.world.Step(dt, 1, 1);
        return;
    }
    m.Sync(Impl::kAllLayerBits);
    const uint64_t synced = Transform::ChangeCount();

    // Requested moves travel through the step as a velocity (so contacts see them) and land exactly.
    m.moves.clear();
    for (size_t b = 0; b < m.bodies.size(); ++b) {
        Impl::BodyEntry& be = m.bodies[b];
        Rigidbody2D* rb = be.used ? be.rigidbody.Get() : nullptr;
        if (!rb || (!rb->movePosition_ && !rb->moveRotation_)) continue;
        Impl::Move move{static_cast<int32_t>(b),       rb->movePosition_.has_value(),
                        rb->moveRotation_.has_value(), be.body->GetPosition(),
                        be.body->GetAngle(),           be.body->GetLinearVelocity(),
                        be.body->GetAngularVelocity()};
        if (move.hasPosition) move.position.Set(rb->movePosition_->x, rb->movePosition_->y);
        if (move.hasRotation) move.angle = *rb->moveRotation_ * Mathf::Deg2Rad;
        rb->movePosition_.reset();
        rb->moveRotation_.reset();
        if (be.body->GetType() != b2_staticBody && be.body->IsEnabled()) {
            if (move.hasPosition)
                be.body->SetLinearVelocity((1.0f / dt) * (move.position - be.body->GetPosition()));
            if (move.hasRotation) be.body->SetAngularVelocity((move.angle - be.body->GetAngle()) / dt);
        }
        m.moves.push_back(move);
    }

    m.world.Step(dt, 8, 3);

    for (const Impl::Move& move : m.moves) {
        b2Body* body = m.bodies[static_cast<size_t>(move.body)].body;
        body->SetTransform(move.hasPosition ? move.position : body->GetPosition(),
                           move.hasRotation ? move.angle : body->GetAngle());
        if (body->GetType() != b2_staticBody) {
            if (move.hasPosition) body->SetLinearVelocity(move.savedVelocity);
            if (move.hasRotation) body->SetAngularVelocity(move.savedAngularVelocity);
        }
    }
    for (size_t b = 0; b < m.bodies.size(); ++b) {
        Impl::BodyEntry& be = m.bodies[b];
        if (be.used && be.rigidbody.Get()) m.WriteBack(static_cast<int32_t>(b));
    }
    // What changed since the sync above is the write-back itself.
    m.KeepLayersCurrent(synced);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Queries
// ---------------------------------------------------------------------------------------------

// One layer's tree walk: candidates whose box holds the point, confirmed against their fixtures.
struct PhysicsSystem::Impl::PointQuery {
    Impl* impl;
    const b2DynamicTree* tree;
    b2Vec2 point;

    bool QueryCallback(int32 proxy) {
        const auto slot = static_cast<size_t>(reinterpret_cast<intptr_t>(tree->GetUserData(proxy)));
        const ColliderEntry& e = impl->colliders[slot];
        if (!impl->bodies[static_cast<size_t>(e.body)].body->IsEnabled()) return true;
        for (const b2Fixture* f : e.fixtures) {
            if (f->TestPoint(point)) {
                if (Collider2D* c = e.collider.Get()) impl->hits.emplace_back(e.serial, c);
                break;
            }
        }
        return true;
    }
};

int PhysicsSystem::OverlapPoint(const Vector2& point, int layerMask, std::vector<Collider2D*>& results) {
    Impl& m = *impl_;
    results.clear();
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        Log::Error("Physics2D: a point query needs a finite point.");
        return 0;
    }
    m.Sync(static_cast<uint32_t>(layerMask));
    m.hits.clear();
    b2AABB box;
    box.lowerBound.Set(point.x, point.y);
    box.upperBound = box.lowerBound;
    for (uint32_t layers = static_cast<uint32_t>(layerMask) & m.filledLayers; layers != 0;
         layers &= layers - 1) {
        const auto layer = static_cast<size_t>(__builtin_ctz(layers));
        Impl::PointQuery query{&m, &m.trees[layer], box.lowerBound};
        m.trees[layer].Query(&query, box);
    }
    std::sort(m.hits.begin(), m.hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& hit : m.hits) results.push_back(hit.second);
    return static_cast<int>(results.size());
}

bool PhysicsSystem::ColliderContains(const Collider2D& collider, const Vector2& point) {
    Impl& m = *impl_;
    if (collider.slot_ < 0 || !std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    m.Sync(1u << static_cast<unsigned>(m.colliders[static_cast<size_t>(collider.slot_)].layer));
    const auto& e = m.colliders[static_cast<size_t>(collider.slot_)];
    if (!m.bodies[static_cast<size_t>(e.body)].body->IsEnabled()) return false;
    const b2Vec2 p(point.x, point.y);
    for (const b2Fixture* f : e.fixtures)
        if (f->TestPoint(p)) return true;
    return false;
}

Bounds PhysicsSystem::ColliderBounds(const Collider2D& collider) {
    Impl& m = *impl_;
    if (collider.slot_ < 0) return {};
    m.Sync(1u << static_cast<unsigned>(m.colliders[static_cast<size_t>(collider.slot_)].layer));
    const auto& e = m.colliders[static_cast<size_t>(collider.slot_)];
    if (e.fixtures.empty()) return {};
    const auto& be = m.bodies[static_cast<size_t>(e.body)];
    const b2Transform& xf = be.body->GetTransform();
    b2Vec2 lo(b2_maxFloat, b2_maxFloat), hi(-b2_maxFloat, -b2_maxFloat);
    auto add = [&](const b2Vec2& p, float r) {
        lo = b2Min(lo, b2Vec2(p.x - r, p.y - r));
        hi = b2Max(hi, b2Vec2(p.x + r, p.y + r));
    };
    for (const b2Fixture* f : e.fixtures) {
        if (f->GetType() == b2Shape::e_circle) {
            const auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
            add(b2Mul(xf, circle->m_p), circle->m_radius);
        } else {
            const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
            for (int32 i = 0; i < polygon->m_count; ++i) add(b2Mul(xf, polygon->m_vertices[i]), 0);
        }
    }
    const float z = be.pose.position.z;
    return Bounds::FromMinMax(Vector3(lo.x, lo.y, z), Vector3(hi.x, hi.y, z));
}

Rigidbody2D* PhysicsSystem::ColliderBody(const Collider2D& collider) const {
    if (collider.slot_ < 0) return nullptr;
    const auto& e = impl_->colliders[static_cast<size_t>(collider.slot_)];
    return impl_->bodies[static_cast<size_t>(e.body)].rigidbody.Get();
}

void PhysicsSystem::SyncTransforms() {
    impl_->Sync(Impl::kAllLayerBits);
}

Vector2 PhysicsSystem::Gravity() const noexcept {
    b2Vec2 g = impl_->world.GetGravity();
    return {g.x, g.y};
}

void PhysicsSystem::SetGravity(const Vector2& gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
        Log::Error("Physics2D::SetGravity: gravity must be finite.");
        return;
    }
    impl_->world.SetGravity(b2Vec2(gravity.x, gravity.y));
}

int PhysicsSystem::ColliderCount() const noexcept {
    return impl_->colliderCount;
}
int PhysicsSystem::BodyCount() const noexcept {
    return impl_->bodyCount;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Component entry points
// ---------------------------------------------------------------------------------------------

PhysicsSystem::PhysicsSystem() : impl_(std::make_unique<Impl>()) {}
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::TryCurrent() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<PhysicsSystem>() : nullptr;
}

void PhysicsSystem::AddCollider(Collider2D& collider) {
    Impl& m = *impl_;
    GameObject* go = collider.GetGameObject();
    if (collider.slot_ >= 0 || !go) return;
    const int32_t b = m.AcquireBody(*go);
    int32_t slot;
    if (!m.freeColliders.empty()) {
        slot = m.freeColliders.back();
        m.freeColliders.pop_back();
    } else {
        slot = static_cast<int32_t>(m.colliders.size());
        m.colliders.emplace_back();
    }
    Impl::ColliderEntry& e = m.colliders[static_cast<size_t>(slot)];
    e = Impl::ColliderEntry{};
    e.used = true;
    e.collider = &collider;
    e.body = b;
    e.layer = go->Layer();
    e.serial = collider.serial_;
    e.shapeDirty = true;
    m.pending.push_back(slot);
    m.bodies[static_cast<size_t>(b)].colliders.push_back(slot);
    collider.slot_ = slot;
    ++m.colliderCount;
}

void PhysicsSystem::RemoveCollider(Collider2D& collider) {
    Impl& m = *impl_;
    const int32_t slot = collider.slot_;
    if (slot < 0) return;
    Impl::ColliderEntry& e = m.colliders[static_cast<size_t>(slot)];
    m.RemoveProxy(e);
    m.DestroyFixtures(e);
    auto& list = m.bodies[static_cast<size_t>(e.body)].colliders;
    list.erase(std::remove(list.begin(), list.end(), slot), list.end());
    const int32_t b = e.body;
    e = Impl::ColliderEntry{};
    m.freeColliders.push_back(slot);
    collider.slot_ = -1;
    --m.colliderCount;
    m.ReleaseBodyIfUnused(b);
}

void PhysicsSystem::ColliderChanged(Collider2D& collider) {
    if (collider.slot_ >= 0) impl_->MarkShapeDirty(collider.slot_);
}

void PhysicsSystem::AddBody(Rigidbody2D& body) {
    Impl& m = *impl_;
    GameObject* go = body.GetGameObject();
    if (body.slot_ >= 0 || !go) return;
    const int32_t b = m.AcquireBody(*go);
    Impl::BodyEntry& be = m.bodies[static_cast<size_t>(b)];
    if (be.rigidbody.WasSet()) {
        Log::Warning("Rigidbody2D: the object already has a Rigidbody2D; this one does nothing.", go);
        return;
    }
    m.Sync(1u << static_cast<unsigned>(be.layer));  // the body starts where the object is now
    be.rigidbody = &body;
    body.slot_ = b;
    ++m.rigidbodyCount;
    m.ApplySettings(be, body);
    be.body->SetLinearVelocity(b2Vec2(body.velocity_.x, body.velocity_.y));
    be.body->SetAngularVelocity(body.angularVelocity_ * Mathf::Deg2Rad);
    be.body->SetAwake(true);
}

void PhysicsSystem::RemoveBody(Rigidbody2D& body) {
    Impl& m = *impl_;
    const int32_t b = body.slot_;
    if (b < 0) return;
    Impl::BodyEntry& be = m.bodies[static_cast<size_t>(b)];
    // The settings outlive the body: re-activating the object carries on with the same motion.
    const b2Vec2 v = be.body->GetLinearVelocity();
    body.velocity_ = Vector2(v.x, v.y);
    body.angularVelocity_ = be.body->GetAngularVelocity() * Mathf::Rad2Deg;
    body.slot_ = -1;
    be.rigidbody.Reset();
    --m.rigidbodyCount;
    if (!be.colliders.empty()) {
        // Back to a plain carrier of its colliders.
        be.body->SetType(b2_staticBody);
        be.body->SetGravityScale(1.0f);
        if (!be.body->IsEnabled()) be.body->SetEnabled(true);
    }
    m.ReleaseBodyIfUnused(b);
}

void PhysicsSystem::BodySettingsChanged(Rigidbody2D& body) {
    if (body.slot_ < 0) return;
    Impl::BodyEntry& be = impl_->bodies[static_cast<size_t>(body.slot_)];
    impl_->ApplySettings(be, body);
}

Vector2 PhysicsSystem::BodyPosition(Rigidbody2D& body) {
    if (body.slot_ < 0) return {};
    impl_->Sync(1u << static_cast<unsigned>(impl_->bodies[static_cast<size_t>(body.slot_)].layer));
    b2Vec2 p = impl_->bodies[static_cast<size_t>(body.slot_)].body->GetPosition();
    return {p.x, p.y};
}

float PhysicsSystem::BodyRotation(Rigidbody2D& body) {
    if (body.slot_ < 0) return 0;
    impl_->Sync(1u << static_cast<unsigned>(impl_->bodies[static_cast<size_t>(body.slot_)].layer));
    return impl_->bodies[static_cast<size_t>(body.slot_)].body->GetAngle() * Mathf::Rad2Deg;
}

Vector2 PhysicsSystem::BodyVelocity(const Rigidbody2D& body) const {
    if (body.slot_ < 0) return body.velocity_;
    b2Vec2 v = impl_->bodies[static_cast<size_t>(body.slot_)].body->GetLinearVelocity();
    return {v.x, v.y};
}

float PhysicsSystem::BodyAngularVelocity(const Rigidbody2D& body) const {
    if (body.slot_ < 0) return body.angularVelocity_;
    return impl_->bodies[static_cast<size_t>(body.slot_)].body->GetAngularVelocity() * Mathf::Rad2Deg;
}

void PhysicsSystem::SetBodyVelocity(Rigidbody2D& body, const Vector2& velocity) {
    if (body.slot_ < 0) return;
    impl_->bodies[static_cast<size_t>(body.slot_)].body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

void PhysicsSystem::SetBodyAngularVelocity(Rigidbody2D& body, float degreesPerSecond) {
    if (body.slot_ < 0) return;
    impl_->bodies[static_cast<size_t>(body.slot_)].body->SetAngularVelocity(degreesPerSecond *
                                                                            Mathf::Deg2Rad);
}

void PhysicsSystem::PlaceBody(Rigidbody2D& body, const Vector2* position, const float* degrees) {
    Impl& m = *impl_;
    if (body.slot_ < 0) return;
    m.Sync(1u << static_cast<unsigned>(m.bodies[static_cast<size_t>(body.slot_)].layer));
    const uint64_t synced = Transform::ChangeCount();
    b2Body* b2 = m.bodies[static_cast<size_t>(body.slot_)].body;
    b2->SetTransform(position ? b2Vec2(position->x, position->y) : b2->GetPosition(),
                     degrees ? *degrees * Mathf::Deg2Rad : b2->GetAngle());
    if (b2->GetType() == b2_dynamicBody) b2->SetAwake(true);
    m.WriteBack(body.slot_);
    m.KeepLayersCurrent(synced);
}

void PhysicsSystem::AddBody3D(Rigidbody& body) {
    if (body.registered_) return;
    impl_->bodies3d.emplace_back(&body);
    body.registered_ = true;
}

void PhysicsSystem::RemoveBody3D(Rigidbody& body) {
    if (!body.registered_) return;
    auto& list = impl_->bodies3d;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Ref<Rigidbody>& r) { return r.Get() == &body || !r; }),
               list.end());
    body.registered_ = false;
}

}  // namespace Host
