#pragma once
// One visitor for std::visit out of several lambdas, one for each alternative.
namespace rt::script {

template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

}  // namespace rt::script
