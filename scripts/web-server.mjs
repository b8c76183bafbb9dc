// Serves the game's page (build/web/www) over HTTP, compressed when the
// browser takes it (brotli, else gzip). Usage: node scripts/web-server.mjs DIR [--host H] [--port P]
// (127.0.0.1:8080 unless told otherwise; port 0 picks a free one). Prints the
// address once it listens. Also imported by the browser test.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.json': 'application/json', '.ico': 'image/x-icon',
};

export function serve(root, { host = '127.0.0.1', port = 8080 } = {}) {
  root = path.resolve(root);
  const cache = new Map();  // encoding + file -> compressed bytes, made once
  const server = http.createServer((req, res) => {
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    // Only files inside the page's folder, whatever the address says.
    const file = path.resolve(root, '.' + path.posix.normalize('/' + name));
    if (!file.startsWith(root + path.sep) || req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(404).end();
      return;
    }
    fs.readFile(file, (error, bytes) => {
      if (error) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
        return;
      }
      const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                        'Cache-Control': 'no-cache' };
      const accepts = req.headers['accept-encoding'] || '';
      const encoding = /\bbr\b/.test(accepts) ? 'br' : /\bgzip\b/.test(accepts) ? 'gzip' : '';
      if (encoding) {
        const key = encoding + ' ' + file;
        if (!cache.has(key))
          cache.set(key, encoding === 'br'
            ? zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
                                                         [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } })
            : zlib.gzipSync(bytes, { level: 9 }));
        bytes = cache.get(key);
        headers['Content-Encoding'] = encoding;
        headers['Vary'] = 'Accept-Encoding';
      }
      headers['Content-Length'] = bytes.length;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : bytes);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const args = process.argv.slice(2);
  const option = (flag, fallback) => {
    const i = args.indexOf(flag);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
  };
  const root = args.find((a, i) => !a.startsWith('--') && (i === 0 || !args[i - 1].startsWith('--')));
  if (!root || !fs.existsSync(path.join(root, 'index.html'))) {
    console.error('web-server: no page to serve (build it first: bash scripts/play.sh --web)');
    process.exit(2);
  }
  const host = option('--host', '127.0.0.1');
  const port = Number(option('--port', '8080'));
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('web-server: --port needs a number from 0 to 65535');
    process.exit(2);
  }
  serve(root, { host, port }).then((server) => {
    const at = server.address();
    const shown = at.address.includes(':') ? `[${at.address}]` : at.address;
    console.log(`Ravelwick is at http://${shown}:${at.port}/  (Ctrl+C stops it)`);
  }, (error) => {
    console.error(`web-server: cannot listen on ${host}:${port}: ${error.message}`);
    process.exit(1);
  });
}
