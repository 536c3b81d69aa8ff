#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace zeppit {

/// A promise of the regional layer. A chain settles link by link; the joins poll once a frame through `GameTimer`.
class Promise : public std::enable_shared_from_this<Promise> {
 public:
  enum class Status { None = 0, Pending = 1, Resolved = 2, Rejected = 3 };
  using Ptr = std::shared_ptr<Promise>;
  using Values = std::vector<std::any>;
  using Settle = std::function<void(const Values&)>;
  using Handler = std::function<void(Settle resolve, Settle reject)>;

  /// Pending, and `handler` is called at once with this promise's resolve and reject.
  static Ptr Create(Handler handler);
  /// Waits, with status None, for a promise before it in a chain.
  static Ptr Create();

  /// The next link, which hears how this one settled; an earlier next link is replaced. A promise that has settled
  /// passes its outcome on at once.
  Ptr Then(Settle onResolve, Settle onReject = {});
  /// The next link is a promise whose handler is called once this one settles, whatever the outcome.
  Ptr Then(Handler handler);

  /// Resolves once every promise's whole chain has resolved; at once for none.
  static Ptr All(std::vector<Ptr> promises);
  /// Resolves once `count` (1 to their number) of the chains have resolved. Null for no promises.
  static Ptr Any(std::vector<Ptr> promises) { return Any(1, std::move(promises)); }
  static Ptr Any(int count, std::vector<Ptr> promises);

  /// This promise and every one down its chain have resolved.
  bool isResolvedRecursive() const;
  /// Settling again runs the settling again with the new values.
  void resolve(Values values);
  void reject(Values values);

  Status status() const { return status_; }
  /// The values of the last resolve or reject.
  const Values& paras() const { return paras_; }

 private:
  Promise() = default;
  void Call(Handler& handler);
  void SettleNow();
  void Start(Status parent, const Values& values);

  Status status_ = Status::None;
  Ptr thenPromise;
  Settle actResolve;
  Settle actReject;
  Handler handler;
  Values paras_;
};

}  // namespace zeppit
