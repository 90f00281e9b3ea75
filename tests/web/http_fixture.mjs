// The HTTP server the probe talks to in the browser test, on 127.0.0.1: answers, a 404, an
// answer that comes too late, and the address of a port nobody listens on. It allows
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

function handle(request, response) {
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
    else if (request.url === '/slow') setTimeout(() => reply(request, response, 200, 'too late'), 3000);
    else reply(request, response, 404, 'nothing here');
  });
}

function listen(server) {
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server.address().port)));
}

export async function startHttpFixture() {
  const server = http.createServer(handle);
  const port = await listen(server);
  const vacant = http.createServer();
  const vacantPort = await listen(vacant);
  await new Promise((resolve) => vacant.close(resolve));
  return {
    base: `http://127.0.0.1:${port}`,
    refused: `http://127.0.0.1:${vacantPort}`,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}
