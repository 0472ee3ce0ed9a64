#pragma once

#include "Engine/Di/DiError.h"
#include "Engine/Di/ProductPointer.h"
#include "Engine/Di/SplitLast.h"
#include "Engine/Di/TypeName.h"

#include <functional>
#include <typeindex>

namespace Engine::Di
{

namespace Detail
{
template <class Base> struct FactoryWiring;

template <class Product, class... Args> class FactoryOf
{
public:
    using ProductType = Product;
    using Pointer = ProductPointer<Product>;

    virtual ~FactoryOf() = default;

    // A new product, made as its BindFactory statement says; the arguments fill the product's
    // constructor (or injection-method) parameters of the same types.
    Pointer Create(Args... args)
    {
        if (!create_)
            throw DiError(TypeName(typeid(*this)) +
                          " was not made by a BindFactory binding, so it cannot create " +
                          TypeName<Product>() + ".");
        return create_(args...);
    }

private:
    friend struct FactoryWiring<FactoryOf>;

    std::function<Pointer(Args...)> create_;
};
} // namespace Detail

// A factory the container fills in; derive a named factory from it and bind it with
// `BindFactory<Product, Factory>()`:
//
//     class ShowWindowCommandFactory : public Di::PlaceholderFactory<ShowWindowCommand> {};
//     class Factory : public Di::PlaceholderFactory<const IShopItem&, Transform*, ShopListElement> {};
template <class... ArgsThenProduct>
class PlaceholderFactory : public Detail::SplitLast<Detail::FactoryOf, ArgsThenProduct...>
{
};

} // namespace Engine::Di
