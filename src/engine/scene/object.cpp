// An object's identity, activity, family and components. Its transform is in object_transform.cpp.
#include "engine/scene/object.hpp"

#include "engine/scene/scheduler.hpp"
#include "engine/scene/script.hpp"

namespace rw {

Object::Object(Scene& scene, std::string name, std::uint64_t order)
    : scene_(scene), order_(order), name_(std::move(name)) {}

void Object::setName(std::string name) {
    // Taken out while the old name still stands and put back under the new one, so that the
    // scene's index matches the name.
    scene_.unindex(*this);
    name_ = std::move(name);
    scene_.index(*this);
}

std::string Object::path() const {
    return parent_ ? parent_->path() + '/' + name_ : name_;
}

void Object::setTag(std::string_view tag) {
    scene_.unindex(*this);
    tag_ = tag;
    scene_.index(*this);
}

void Object::setLayer(Layer layer) {
    if (layer == layer_)
        return;
    layer_ = layer;
    // Goes by index and reads the size each time, because a callback may add components and so
    // reallocate the list.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->running_)
            components_[i]->call(&Component::onRegrouped);
}

void Object::setLayerOfTree(Layer layer) {
    setLayer(layer);
    for (Object* child : children_)
        child->setLayerOfTree(layer);
}

void Object::setActive(bool active) {
    activeSelf_ = active;
    refreshActive();
}

// The whole tree changes first, so that every callback sees it as it will be.
void Object::refreshActive() {
    std::vector<Ref<Component>> affected;
    applyActive(affected);
    // One flag serves the whole list: objects below change only by following this one, so all of
    // them wake or all go to sleep.
    Component::refreshAll(affected, active_);
}

void Object::applyActive(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    // Nothing below can change either, so the walk stops here. When a parent is shown, a child
    // whose own switch is off stays inactive along with its whole subtree.
    if (active == active_)
        return;
    // Set before the children are visited, because each works out its state from its parent's
    // active_.
    active_ = active;
    for (const auto& component : components_) {
        affected.emplace_back(*component);
        // This comes before any onDisable, which runs only once the whole tree has been walked.
        if (!active && component->isScript_)
            scene_.scheduler().stopRoutines(*component, {});
    }
    for (Object* child : children_)
        child->applyActive(affected);
}

void Object::destroy(float delay) {
    scene_.scheduleDestruction(*this, delay);
}

Object& Object::addChild(std::string name, Vec3 localPosition, Quat localRotation) {
    return scene_.createObject(std::move(name), this, {localPosition, localRotation});
}

Object& Object::root() {
    return parent_ ? parent_->root() : *this;
}

Ref<Object> Object::child(std::string_view path) const {
    // For "DoorL/Body01" the slash is at 5: "DoorL" is matched here and "Body01" is passed on to
    // that child. Without a slash the whole path is one name.
    const std::size_t slash = path.find('/');
    for (Object* candidate : children_) {
        if (candidate->name_ != path.substr(0, slash))
            continue;
        if (slash == std::string_view::npos)
            return candidate;
        // Siblings may share a name, so if this one lacks the rest of the path the next of that
        // name is tried.
        if (Ref<Object> found = candidate->child(path.substr(slash + 1)))
            return found;
    }
    return {};
}

Ref<Object> Object::descendant(std::string_view name) const {
    for (Object* candidate : children_) {
        if (candidate->name_ == name)
            return candidate;
        // Depth first: a match deep under an earlier child wins over a direct child that comes
        // later.
        if (Ref<Object> found = candidate->descendant(name))
            return found;
    }
    return {};
}

bool Object::isInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

// The list that holds this object. It depends on parent_, so setParent calls it once before
// changing parent_ and once after.
std::vector<Object*>& Object::siblings() {
    return parent_ ? parent_->children_ : scene_.roots_;
}

void Object::setParent(Object* parent, Keep keep) {
    if (parent == parent_)
        return;
    if (parent && parent->isInside(*this))
        throw std::logic_error(format("{} cannot become a child of its own descendant", name_));

    // Read before the links change, since both depend on the chain of parents.
    const Pose worldPose = pose();
    const Vec3 scale = worldScale();
    // The old ancestors give up this tree's listeners and the new ones take them on, so each count
    // keeps covering its whole tree.
    if (parent_)
        parent_->countMoveListeners(-moveListenersInTree_);
    std::erase(siblings(), this);
    parent_ = parent;
    siblings().push_back(this);
    if (parent_)
        parent_->countMoveListeners(moveListenersInTree_);

    // The two recorded poses are local to the old parent, so blending between them under the new
    // one would show a false place.
    if (stepMotion_)
        stepMotion_->position = stepMotion_->rotation = false;
    if (keep == Keep::WorldPose) {
        localPosition_ = toParentPoint(worldPose.position);
        localRotation_ = toParentRotation(worldPose.rotation);
        const Vec3 parentScale = parent_ ? parent_->worldScale() : Vec3(1);
        // A parent scale of zero on any axis cannot be divided out, so the local scale then stays
        // as it was. Otherwise a world scale of 2 under a parent scale of 4 becomes 0.5.
        if (parentScale.x * parentScale.y * parentScale.z != 0)
            localScale_ = scale / parentScale;
    }
    markWorldStale();

    // Runs before refreshActive, so components that the new parent will put to sleep still hear of
    // the change. running_ is tested at each turn, as an earlier callback may have stopped a later
    // component.
    for (Component* component : componentsInTree(Search::Active))
        if (component->running_)
            component->call(&Component::onRegrouped);
    announceMove(*this);
    refreshActive();
}

void Object::setSiblingIndex(int index) {
    std::vector<Object*>& row = siblings();
    std::erase(row, this);
    // The index is clamped to the row without this object: in a row of three, 5 becomes 2, the
    // last place, and a negative index becomes 0.
    row.insert(row.begin() + std::clamp(index, 0, int(row.size())), this);
}

void Object::attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    added.hooks_ = hooks;
    added.isScript_ = dynamic_cast<Script*>(&added) != nullptr;
    // Comes last, so that the scene receives a component whose object, hooks and script flag are
    // already set.
    scene_.adopt(added);
}

std::vector<Component*> Object::componentsInTree(Search search) const {
    std::vector<Component*> found;
    collectComponents(search, found);
    return found;
}

void Object::collectComponents(Search search, std::vector<Component*>& found) const {
    // The object where the search starts counts even if it is inactive; only the switches of those
    // below it are tested.
    for (const auto& component : components_)
        found.push_back(component.get());
    for (const Object* child : children_)
        if (child->activeSelf_ || search == Search::All)
            child->collectComponents(search, found);
}

} // namespace rw
