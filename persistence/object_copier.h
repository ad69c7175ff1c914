#pragma once
// ObjectCopier: a deep copy of a serializable object, made by writing it in the BinaryFile form to
// memory and reading it back, so the copy shares nothing with the source.
//
//   Level copy = ObjectCopier::Clone(level);
//   std::unique_ptr<Level> maybe = ObjectCopier::Clone(levelPointer);  // nullptr for nullptr
//
// "Serializable" means cereal can write and read the type (serialize, or save and load) and it is
// default-constructible. Any other type throws ArgumentError("The type must be serializable.") naming
// the parameter "source".

#include <cereal/details/traits.hpp>

#include <memory>
#include <type_traits>

#include "persistence/argument_error.h"
#include "persistence/serializer.h"

namespace OrvaneEngine::Utils {

class ObjectCopier {
public:
    template <class T>
    static constexpr bool IsSerializable =
        std::is_default_constructible_v<T> &&
        cereal::traits::is_output_serializable<T, Serialization::BinaryOutputArchive>::value &&
        cereal::traits::is_input_serializable<T, cereal::PortableBinaryInputArchive>::value;

    template <class T>
    [[nodiscard]] static T Clone(const T& source) {
        if constexpr (IsSerializable<T>) {
            return std::move(*Copy(source));
        } else {
            throw ArgumentError("The type must be serializable.", "source");
        }
    }

    template <class T>
    [[nodiscard]] static std::unique_ptr<std::remove_const_t<T>> Clone(T* source) {
        if constexpr (IsSerializable<std::remove_const_t<T>>) {
            if (source == nullptr) return nullptr;
            return Copy<std::remove_const_t<T>>(*source);
        } else {
            throw ArgumentError("The type must be serializable.", "source");
        }
    }

private:
    template <class T>
    static std::unique_ptr<T> Copy(const T& source) {
        return Serialization::Serializer::FromBinary<T>(Serialization::Serializer::ToBinary(source));
    }
};

}  // namespace OrvaneEngine::Utils
