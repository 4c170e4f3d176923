-- Receivable titles with the relation to their note and order and the
-- descriptions the title lists show.
CREATE VIEW kaldo_fin.v_titulo_receber AS
SELECT t.*,
       r.sequencial_nota_saida sequencial_nota_saida_rel,
       r.sequencial_pedido sequencial_pedido_rel,
       e.codigo_especie,
       e.descricao descricao_especie_titulo,
       c.descricao descricao_especie_cobranca,
       i.descricao descricao_indice,
       substr(COALESCE(rp.razao_social, rp.nome_fantasia), 1, 40) razao_social_representante,
       COALESCE(t.valor, 0) - COALESCE(t.valor_recebido, 0) valor_liquido
  FROM kaldo_fin.titulo_receber t
  JOIN kaldo_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
  LEFT JOIN kaldo_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN kaldo_fin.especie_cobranca c ON c.id_especie_cobranca = t.id_especie_cobranca
  LEFT JOIN kaldo_fin.indice i ON i.codigo_indice = t.codigo_indice
  LEFT JOIN kaldo_fin.representante rp ON rp.codigo_representante = t.codigo_representante;
