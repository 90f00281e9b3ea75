// The HTTP server the probe talks to in the browser test, on 127.0.0.1: answers, a 404, an
// answer that comes too late, one whose body never ends, and the address of a port nobody
// listens on. It allows
// requests from the probe's page (another port, so another origin) the CORS way.
import http from 'node:http';

const CORS = {
  'Access-Control-Allow-Origin': '*',
  'Access-Control-Allow-Headers': 'X-Probe',
  'Access-Control-Allow-Methods': 'GET, POST',
  'Access-Control-Expose-Headers': 'X-Probe',
};

function reply(request, response, status, body) {
  response.writeHead(status, { ...CORS, 'Content-Type': 'text/plain', 'X-Probe': request.headers['x-probe'] || '' });
  response.end(body);
}

// A 200 whose body never ends: chunks as fast as the page takes them, until it hangs up.
function streamEndlessly(response, streams) {
  response.writeHead(200, { ...CORS, 'Content-Type': 'application/octet-stream' });
  const chunk = Buffer.alloc(64 * 1024, 'z');
  const more = () => {
    while (!response.destroyed && response.write(chunk)) { /* until the socket's buffer is full */ }
  };
  response.on('drain', more);
  response.on('close', () => { streams.ended += 1; });
  more();
}

function handle(request, response, streams) {
  if (request.method === 'OPTIONS') {
    response.writeHead(204, CORS);
    response.end();
    return;
  }
  let body = '';
  request.on('data', (chunk) => { body += chunk; });
  request.on('end', () => {
    if (request.url === '/hello') reply(request, response, 200, 'hello');
    else if (request.url === '/echo' && request.method === 'POST') reply(request, response, 200, body);
    else if (request.url === '/endless') streamEndlessly(response, streams);
    else if (request.url === '/slow') setTimeout(() => reply(request, response, 200, 'too late'), 3000);
    else reply(request, response, 404, 'nothing here');
  });
}

function listen(server) {
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server.address().port)));
}

export async function startHttpFixture() {
  const streams = { ended: 0 };
  const server = http.createServer((request, response) => handle(request, response, streams));
  const port = await listen(server);
  const vacant = http.createServer();
  const vacantPort = await listen(vacant);
  await new Promise((resolve) => vacant.close(resolve));
  return {
    base: `http://127.0.0.1:${port}`,
    refused: `http://127.0.0.1:${vacantPort}`,
    endlessBodiesEnded: () => streams.ended,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}
