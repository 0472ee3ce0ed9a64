#pragma once

namespace Engine::Di
{

// A class's constructor dependencies, declared once next to the constructor:
//
//     using Dependencies = Di::Ctor<GameAnalytics&, DataContainer&, std::shared_ptr<EventBuffer>>;
//     AppController(GameAnalytics& analytics, DataContainer& data, std::shared_ptr<EventBuffer> buffer);
//
// Each entry is a dependency form (see docs/di.md): `T&`, `const T&`, `std::shared_ptr<T>`, `T*`
// (optional: nullptr when nothing is bound), `std::vector<std::shared_ptr<T>>` (every binding of T),
// `T` (a copy), `DiContainer&`, or `Di::Id<"name", Form>` for a binding made `WithId("name")`.
template <class... Forms> struct Ctor
{
};

} // namespace Engine::Di
