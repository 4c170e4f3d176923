-- The cities of the customers with receivable titles, by their postal code,
-- so the titles browse shows each title's "Cidade". A town already stored for
-- the state is reused; the postal codes the postal-code look-up of the demo
-- answers itself (780xx, 781xx) stay unstored, as that look-up expects.
INSERT INTO kaldo_fin.cidade (codigo_cidade, codigo, nome, uf)
SELECT nextval('kaldo_fin.sq_cidade'), currval('kaldo_fin.sq_cidade'), c.cidade, c.uf
  FROM (SELECT DISTINCT cl.cidade, cl.uf
          FROM kaldo_fin.cliente cl
         WHERE cl.cep IS NOT NULL AND cl.cidade IS NOT NULL AND cl.uf IS NOT NULL
           AND EXISTS (SELECT 1 FROM kaldo_fin.titulo_receber t WHERE t.codigo_cliente = cl.codigo_cliente)
           AND NOT EXISTS (SELECT 1 FROM kaldo_fin.cidade ci WHERE upper(ci.nome) = upper(cl.cidade) AND ci.uf = cl.uf)) c
 ORDER BY c.uf, c.cidade;
INSERT INTO kaldo_fin.cep (cep, codigo_cidade, cidade, uf)
SELECT DISTINCT ON (cl.cep) cl.cep, ci.codigo_cidade, ci.nome, ci.uf
  FROM kaldo_fin.cliente cl
  JOIN kaldo_fin.cidade ci ON upper(ci.nome) = upper(cl.cidade) AND ci.uf = cl.uf
 WHERE cl.cep IS NOT NULL
   AND kaldo.so_numero(cl.cep) NOT LIKE '780%' AND kaldo.so_numero(cl.cep) NOT LIKE '781%'
   AND EXISTS (SELECT 1 FROM kaldo_fin.titulo_receber t WHERE t.codigo_cliente = cl.codigo_cliente)
   AND NOT EXISTS (SELECT 1 FROM kaldo_fin.cep cp WHERE cp.cep = cl.cep)
 ORDER BY cl.cep, ci.codigo_cidade;
-- Postal codes stored before without their city take the customer's.
UPDATE kaldo_fin.cep cp
   SET codigo_cidade = ci.codigo_cidade, cidade = COALESCE(cp.cidade, ci.nome), uf = COALESCE(cp.uf, ci.uf)
  FROM kaldo_fin.cliente cl
  JOIN kaldo_fin.cidade ci ON upper(ci.nome) = upper(cl.cidade) AND ci.uf = cl.uf
 WHERE cp.cep = cl.cep AND cp.codigo_cidade IS NULL
   AND EXISTS (SELECT 1 FROM kaldo_fin.titulo_receber t WHERE t.codigo_cliente = cl.codigo_cliente);
