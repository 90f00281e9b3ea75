// The page's side of HTTP (linked with --js-library), beside Emscripten's fetch: stopping a
// transfer in mid-answer. Closing a fetch only forgets its XMLHttpRequest, which would go on
// loading an endless answer into the page's memory.

var LibraryZfHttp = {
  zf_fetch_abort__deps: ['$Fetch'],
  zf_fetch_abort: function (fetchId) {
    var request = Fetch.xhrs[fetchId - 1];
    if (request) request.abort();
  },
};

mergeInto(LibraryManager.library, LibraryZfHttp);
