// How a scene's objects come, are found and go. Its frame is in scene_frame.cpp.
#include "engine/scene/scene.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game.hpp"
#include "engine/scene/scene_state.hpp"
#include "engine/scene/scheduler.hpp"

namespace rw {
namespace {

// The inner map is keyed by creation order, so the matches come out oldest first. An unknown key
// gives an empty list.
template <class Index>
std::vector<Ref<Object>> lookUp(const Index& index, std::string_view key, Search search) {
    std::vector<Ref<Object>> found;
    if (const auto entry = index.find(key); entry != index.end())
        for (const auto& [order, object] : entry->second)
            if (search == Search::All || object->active())
                found.emplace_back(object);
    return found;
}

/// FNV-1a.
void mixInto(std::uint64_t& hash, std::span<const std::byte> bytes) {
    for (const std::byte byte : bytes)
        hash = (hash ^ std::uint64_t(byte)) * 0x100000001b3;
}

// Hashes the raw bytes of the floats, so the smallest difference counts, even 0 against -0. The
// order of the children matters as well; scale is left out.
void hashTree(std::uint64_t& hash, const Object& object) {
    const Vec3 p = object.localPosition();
    const Quat q = object.localRotation();
    const std::array state{p.x, p.y, p.z, q.x, q.y, q.z, q.w, float(object.activeSelf())};
    mixInto(hash, std::as_bytes(std::span(object.name())));
    mixInto(hash, std::as_bytes(std::span(state)));
    for (const Object* child : object.children())
        hashTree(hash, *child);
}

} // namespace

Scene::Scene(Game& game, std::string name)
    : game_(game), name_(std::move(name)), scheduler_(std::make_unique<Scheduler>(game.clock())),
      state_(std::make_unique<State>()) {}

// Every script gets its last callbacks while the whole scene still stands.
Scene::~Scene() {
    // Never lowered again, so components that the last callbacks add stay asleep instead of waking
    // in a scene that is being torn down.
    ++state_->builders;
    std::vector<Component*> components;
    for (const Object* root : roots_)
        root->collectComponents(Search::All, components);
    retire(components);
    refreshLists();
    while (!roots_.empty())
        release(*roots_.back());
}

Object& Scene::addObject(std::string name, Vec3 position, Quat rotation) {
    return createObject(std::move(name), nullptr, {position, rotation});
}

// The state owns the object; the lists of siblings and the indexes hold plain pointers to it. The
// pose goes straight into the fields, so a new object neither announces a move nor records step
// motion.
Object& Scene::createObject(std::string name, Object* parent, const Pose& local) {
    std::unique_ptr<Object> owned(new Object(*this, std::move(name), state_->nextOrder++));
    Object& object = *owned;
    state_->objects.emplace(&object, std::move(owned));
    object.localPosition_ = local.position;
    object.localRotation_ = local.rotation;
    object.parent_ = parent;
    if (parent) {
        object.active_ = parent->active_;
        object.layer_ = parent->layer_;
    }
    // The parent must be set by now, because siblings() depends on it.
    object.siblings().push_back(&object);
    index(object);
    return object;
}

TemplatePtr Scene::defineTemplate(std::string name, std::function<void(Object&)> build) {
    return state_->templates.emplace_back(
        std::make_shared<ObjectTemplate>(ObjectTemplate{std::move(name), std::move(build)}));
}

// Of several templates with the same name, the one defined first is returned.
TemplatePtr Scene::resource(std::string_view name) const {
    for (const TemplatePtr& candidate : state_->templates)
        if (candidate->name == name)
            return candidate;
    throw std::runtime_error(format("the scene {} has no resource \"{}\"", name_, name));
}

std::span<const TemplatePtr> Scene::templates() const {
    return state_->templates;
}

Object& Scene::instantiate(const TemplatePtr& source, std::optional<Pose> pose, Object* parent) {
    if (!source)
        throwEmptyReference();
    // Copied, because the builder may define further templates and so move the one it was given.
    const TemplatePtr recipe = source;
    Object& root = createObject(recipe->name + "(Clone)", parent, {});
    construct([&] {
        recipe->build(root);
        // Set after the build, so it replaces a pose that the builder gave the root.
        if (pose)
            root.setPose(*pose);
    });
    return root;
}

// Builders nest, and only the outermost one wakes anything. When a pool calls instantiate inside
// its own construct, the count goes 1, 2, 1 without waking and wakes at 0. In a sleeping scene the
// count starts at 1, so everything waits for wake(). If the work throws, the count is restored but
// nothing is woken here.
void Scene::construct(const std::function<void()>& work) {
    ++state_->builders;
    try {
        work();
    } catch (...) {
        --state_->builders;
        throw;
    }
    if (--state_->builders == 0)
        wakeConstructed();
}

void Scene::wake() {
    // While the scene still sleeps, so that what the builder itself has doomed goes without ever
    // waking.
    destroyDue();
    --state_->builders;
    wakeConstructed();
}

// Needs a fully constructed component: inside a base constructor, typeid would name the base class
// and file it under the wrong type. Objects and components draw their order from the same counter.
void Scene::adopt(Component& component) {
    component.order_ = state_->nextOrder++;
    state_->byClass[typeid(component)].emplace(component.order_, &component);
    component.underConstruction_ = state_->builders > 0;
    if (component.underConstruction_)
        state_->underConstruction.emplace_back(component);
    else
        component.refresh();
}

void Scene::wakeConstructed() {
    // The list is taken out first, since waking scripts may run builders that fill it anew. All
    // flags are cleared before the first refresh, so no component wakes while another of the same
    // batch still counts as under construction.
    const std::vector<Ref<Component>> components = std::exchange(state_->underConstruction, {});
    for (const Ref<Component>& component : components)
        if (component)
            component->underConstruction_ = false;
    Component::refreshAll(components, true);
}

// For "Panel/OkButton" the slash is at 5: each object named "Panel" is tried, oldest first, with
// "OkButton" as the path below it. A Panel whose button is absent or inactive does not end the
// search. Without a slash the whole text is the name.
Ref<Object> Scene::find(std::string_view nameOrPath) const {
    const std::size_t slash = nameOrPath.find('/');
    const auto entry = state_->byName.find(nameOrPath.substr(0, slash));
    if (entry == state_->byName.end())
        return {};
    for (const auto& [order, first] : entry->second) {
        Ref<Object> found = slash == std::string_view::npos ? first : first->child(nameOrPath.substr(slash + 1));
        if (found && found->active())
            return found;
    }
    return {};
}

std::vector<Ref<Object>> Scene::findAll(std::string_view name, Search search) const {
    return lookUp(state_->byName, name, search);
}

Ref<Object> Scene::findByTag(std::string_view tag) const {
    const std::vector<Ref<Object>> all = findAllByTag(tag);
    return all.empty() ? Ref<Object>() : all.front();
}

std::vector<Ref<Object>> Scene::findAllByTag(std::string_view tag) const {
    return lookUp(state_->byTag, tag, Search::Active);
}

// One component answers for its whole class.
std::vector<Component*> Scene::componentsWhere(bool (*isOfClass)(Component*), Search search) const {
    std::vector<Component*> found;
    for (const auto& [type, components] : state_->byClass) {
        if (components.empty() || !isOfClass(components.begin()->second))
            continue;
        for (const auto& [order, component] : components)
            if (search == Search::All || component->object().active())
                found.push_back(component);
    }
    // Each class is in order by itself, but the classes come from a hash map, so the merged result
    // has to be sorted.
    std::ranges::sort(found, {}, &Component::order);
    return found;
}

void Scene::index(Object& object) {
    state_->byName[object.name_].emplace(object.order_, &object);
    if (!object.hasTag(Object::kUntagged))
        state_->byTag[object.tag_].emplace(object.order_, &object);
}

// Looks the object up by its current name and tag. To change either, unindex first and index again
// afterwards, or the old entry stays behind with a pointer to the object.
void Scene::unindex(Object& object) {
    state_->byName[object.name_].erase(object.order_);
    if (!object.hasTag(Object::kUntagged))
        state_->byTag[object.tag_].erase(object.order_);
}

std::uint64_t Scene::stateHash() const {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const Object* root : roots_)
        hashTree(hash, *root);
    return hash;
}

// The delay runs in scaled time: 2 s asked for at time 10 falls due at 12. Without a delay the
// time is 0, which the next destroyDue takes.
void Scene::scheduleDestruction(Object& object, float delay) {
    state_->doomedObjects.push_back({object, delay > 0 ? game_.clock().time() + delay : 0});
}

void Scene::scheduleDestruction(Component& component) {
    state_->doomedComponents.emplace_back(component);
}

// By index, because the last callbacks of one may doom others.
void Scene::destroyDue() {
    const double now = game_.clock().time();
    // Each entry is copied, because the list may grow and move while the object is destroyed. An
    // object doomed twice is null by its second entry, and a component that went with its object
    // is null in the loop below.
    for (std::size_t i = 0; i < state_->doomedObjects.size(); ++i)
        if (const State::Doomed doomed = state_->doomedObjects[i]; doomed.object && doomed.time <= now)
            destroyNow(*doomed.object);
    std::erase_if(state_->doomedObjects, [](const State::Doomed& doomed) { return !doomed.object; });

    for (std::size_t i = 0; i < state_->doomedComponents.size(); ++i)
        if (const Ref<Component> doomed = state_->doomedComponents[i])
            destroyNow(*doomed);
    state_->doomedComponents.clear();
}

void Scene::destroyNow(Object& object) {
    // Again as long as the last callbacks add something to the tree.
    while (retire(object.componentsInTree(Search::All))) {
    }
    // The phase lists hold plain pointers, so the retired components must leave them before
    // release frees the memory.
    refreshLists();
    release(object);
}

void Scene::destroyNow(Component& component) {
    retire({&component});
    refreshLists();
    release(component);
}

bool Scene::retire(std::vector<Component*> components) {
    // Dropping those already dying gives each component its last callbacks once, and lets the loop
    // in destroyNow end.
    std::erase_if(components, [](const Component* component) { return component->dying_; });
    // Scripts go first, so their onDestroy runs before the other components in this batch are
    // stopped.
    std::ranges::stable_partition(components, &Component::isScript);
    for (Component* component : components) {
        component->dying_ = true;
        component->refresh();
        if (component->created_)
            component->call(&Component::onDestroy);
    }
    return !components.empty();
}

// Frees the tree from the leaves up and calls no callbacks, so retire has to come first. The
// reference is dangling once this returns.
void Scene::release(Object& object) {
    while (!object.children_.empty())
        release(*object.children_.back());
    while (!object.components_.empty())
        release(*object.components_.back());
    unindex(object);
    std::vector<Object*>& siblings = object.siblings();
    // Searched from the end, where release of a whole tree finds it at once. The base of a reverse
    // iterator lies one past its element, hence the -1: for C in A, B, C the base is the end, and
    // one back is C.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &object).base() - 1);
    state_->objects.erase(&object);
}

void Scene::release(Component& component) {
    state_->byClass[typeid(component)].erase(component.order_);
    // References turn null before the destructor runs, so nothing can reach a half-destroyed
    // component through them.
    component.expireReferences();
    auto& row = component.object().components_;
    const auto place = std::ranges::find(row, &component, &std::unique_ptr<Component>::get);
    // Taken out first, so that its destructor finds the object in order.
    const std::unique_ptr<Component> owned = std::move(*place);
    row.erase(place);
}

} // namespace rw
