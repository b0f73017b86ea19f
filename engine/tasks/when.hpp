#pragma once
// Combinators over tasks.
//   WhenAll(tasks)  completes when every task has; fails at once with the first
//                   failure (the others run on, their failures observed).
//   WhenAny(tasks)  completes with the index of the first task to complete, or
//                   fails with that task's failure; the others run on.
// An empty WhenAll completes at once; an empty WhenAny never completes.

#include <memory>
#include <vector>

#include "engine/tasks/completion_source.hpp"
#include "engine/tasks/task.hpp"

namespace engine {
namespace detail {

// Calls `onDone(task)` once `task` has completed (at once if it has).
template <typename T, typename F>
void NotifyWhenDone(Task<T> task, F onDone) {
  [](Task<T> watched, F callback) -> Task<void> {
    try {
      co_await watched;
    } catch (...) {
      // The callback reads the failure from the task itself.
    }
    callback(watched);
  }(std::move(task), std::move(onDone))
      .Forget();
}

template <typename T>
Task<void> AsVoid(Task<T> task) {
  co_await task;
}

}  // namespace detail

template <typename T>
Task<void> WhenAllDone(std::vector<Task<T>> tasks) {
  if (tasks.empty()) co_return;
  auto source = std::make_shared<CompletionSource<void>>();
  auto remaining = std::make_shared<std::size_t>(tasks.size());
  for (auto& task : tasks) {
    detail::NotifyWhenDone(task, [source, remaining](const Task<T>& done) {
      if (auto error = done.Error())
        source->TrySetException(error);
      else if (--*remaining == 0)
        source->TrySetResult();
    });
  }
  co_await source->task();
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) { return WhenAllDone(std::move(tasks)); }

template <typename T>
  requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  co_await WhenAllDone(tasks);
  std::vector<T> results;
  results.reserve(tasks.size());
  for (auto& task : tasks) results.push_back(task.Result());
  co_return results;
}

template <typename... Ts>
Task<void> WhenAll(Task<Ts>... tasks) {
  return WhenAllDone(std::vector<Task<void>>{detail::AsVoid(std::move(tasks))...});
}

template <typename T>
Task<std::size_t> WhenAny(std::vector<Task<T>> tasks) {
  auto source = std::make_shared<CompletionSource<std::size_t>>();
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    detail::NotifyWhenDone(tasks[i], [source, i](const Task<T>& done) {
      if (auto error = done.Error())
        source->TrySetException(error);
      else
        source->TrySetResult(i);
    });
  }
  co_return co_await source->task();
}

template <typename... Ts>
Task<std::size_t> WhenAny(Task<Ts>... tasks) {
  return WhenAny(std::vector<Task<void>>{detail::AsVoid(std::move(tasks))...});
}

}  // namespace engine
