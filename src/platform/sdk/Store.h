#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace Sdk {

struct Product {
    std::string Id;
    std::string Title;
    std::string Description;
    Sprite Icon;
    double Price = 0;
    /// An ISO code.
    std::string Currency;
};

struct ProductGroup {
    std::string Id;
    std::string Name;
    std::vector<Product> Products;
};

struct Purchase {
    std::string ProductId;
    std::string Receipt;
};

/// Sells products through a dialog of its own.
class Store {
public:
    /// Each `Buy` ends in one of these, on the service's thread.
    struct Listener {
        std::function<void(const Purchase&)> Succeeded;
        std::function<void(const std::string& message)> Failed;
    };

    virtual ~Store() = default;

    virtual void Initialise(ProductGroup group, Listener listener) = 0;
    virtual bool IsReady() const = 0;
    /// With the player's local prices, once the store is ready.
    virtual std::vector<Product> Products() const = 0;
    virtual void Buy(const std::string& productId) = 0;
};

}  // namespace Sdk
