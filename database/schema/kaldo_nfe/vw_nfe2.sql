-- The note's header: emitter, recipient, totals, carrier and technical
-- responsible under descriptive names; the tag queries turn them into the
-- layout's fields. The first three columns keep their earlier place.
CREATE VIEW kaldo_nfe.vw_nfe2 AS
  SELECT nf.id_nota_fiscal,
         kaldo.so_numero(e.cgc) AS cnpj_emit,
         CASE WHEN nf.situacao IS NOT NULL THEN 1 ELSE 0 END AS visualizar,
         nf.codigo_empresa,
         nf.chave_acesso,
         nf.senha_chave_acesso,
         substr(nf.chave_acesso, 1, 2) AS codigo_uf_emit,
         nf.natureza_operacao,
         COALESCE(m.codigo, '55') AS modelo,
         nf.serie,
         nf.numero_documento,
         nf.data_emissao,
         nf.data_saida_entrada,
         nf.tipo_documento,
         COALESCE(nf.finalidade_emissao, 1) AS finalidade_emissao,
         nf.forma_emissao,
         COALESCE(p.identificacao_ambiente_nfe, 2) AS tipo_ambiente,
         nf.origem,
         nf.especie,
         e.tipo_pessoa AS tipo_pessoa_emit,
         e.razao_social AS razao_social_emit,
         kaldo.so_numero(e.inscricao_estadual) AS ie_emit,
         e.endereco AS endereco_emit,
         e.cidade AS municipio_emit,
         e.codigo_municipio AS codigo_municipio_emit,
         e.uf AS uf_emit,
         COALESCE(e.regime_tributario, 3) AS crt,
         nf.id_entidade_dest,
         kaldo.so_numero(d.cpf_cnpj) AS cnpj_cpf_dest,
         d.cpf_cnpj AS documento_dest,
         d.tipo_pessoa AS tipo_dest,
         d.razao_social AS nome_dest,
         kaldo.so_numero(d.inscricao_estadual) AS ie_dest,
         COALESCE(d.indicador_ie, CASE WHEN d.inscricao_estadual IS NULL THEN 9 ELSE 1 END) AS ind_ie_dest,
         d.inscricao_suframa AS isuf_dest,
         d.endereco AS endereco_dest,
         d.numero AS numero_dest,
         d.bairro AS bairro_dest,
         d.cidade AS municipio_dest,
         d.codigo_municipio AS codigo_municipio_dest,
         d.uf AS uf_dest,
         c.email AS email_cliente,
         COALESCE(nf.consumidor_final, c.consumidor_final, 0) AS consumidor_final,
         -- 1 inside the state, 2 interstate, 3 abroad
         CASE WHEN d.uf = 'EX' THEN 3 WHEN d.uf = e.uf THEN 1 ELSE 2 END AS destino_operacao,
         -- final consumer: the customer's flag, a destination share, or no state registration
         CASE WHEN COALESCE(nf.consumidor_final, c.consumidor_final, 0) = 1 OR COALESCE(nf.valor_icms_uf_dest, 0) > 0
                OR d.inscricao_estadual IS NULL OR COALESCE(d.indicador_ie, 1) IN (9, 2) THEN 1 ELSE 0 END
           AS operacao_consumidor_final,
         nf.valor_base_icms, nf.valor_icms, nf.valor_fcp, nf.valor_base_st, nf.valor_st, nf.valor_fcpst,
         nf.valor_fcpst_ret, nf.valor_produtos, nf.valor_frete, nf.valor_seguro, nf.valor_desconto, nf.valor_ipi,
         nf.valor_pis, nf.valor_cofins, nf.valor_outras, nf.valor_total, nf.valor_tributos,
         nf.valor_icms_uf_dest, nf.valor_fcp_uf_dest, nf.valor_icms_uf_remet,
         COALESCE(nf.modalidade_frete, 9) AS modalidade_frete,
         t.sequencial_transportadora,
         kaldo.so_numero(COALESCE(te.cpf_cnpj, t.cnpj)) AS cnpj_cpf_transp,
         COALESCE(te.uf, t.uf) AS uf_transp,
         COALESCE(te.razao_social, t.razao_social) AS nome_transp,
         kaldo.so_numero(te.inscricao_estadual) AS ie_transp,
         COALESCE(te.endereco, t.endereco) AS endereco_transp,
         COALESCE(te.cidade, t.cidade) AS municipio_transp,
         upper(nf.placa_veiculo) AS placa_veiculo,
         nf.uf_placa,
         nf.rntc,
         -- the load list's second trailer, or its first (of the master list for a transshipment)
         upper(translate(CASE WHEN rm.sequencial_romaneio IS NOT NULL THEN COALESCE(rm.placa_carreta2, rm.placa_carreta)
                              ELSE COALESCE(r.placa_carreta2, r.placa_carreta) END, '- .', '')) AS placa_reboque,
         nf.valor_servico_transp,
         nf.valor_icms_retido_transp,
         nf.base_icms_retido_transp,
         nf.aliquota_icms_retido_transp,
         nf.cfop_transp,
         nf.codigo_municipio_fg_transp,
         nf.quantidade_volumes,
         nf.peso_liquido,
         nf.peso_bruto,
         nf.informacoes_complementares,
         COALESCE(nf.utiliza_intermediador, 0) AS utiliza_intermediador,
         p.cnpj_resp_tecnico, p.nome_resp_tecnico, p.email_resp_tecnico, p.fone_resp_tecnico,
         p.id_csrt_resp_tecnico,
         COALESCE(p.envia_hash_resp_tecnico, 0) AS envia_hash_resp_tecnico,
         trim(COALESCE(p.versao_xml, '4.00')) AS versao_xml,
         mono.quantidade_bc_mono, mono.valor_icms_mono, mono.quantidade_bc_mono_reten, mono.valor_icms_mono_reten,
         mono.quantidade_bc_mono_ret, mono.valor_icms_mono_ret
    FROM kaldo_nfe.nota_fiscal nf
    -- the monophasic totals of the note's items
    CROSS JOIN LATERAL (SELECT sum(i.quantidade_bc_mono) AS quantidade_bc_mono, sum(i.valor_icms_mono) AS valor_icms_mono,
                               sum(i.quantidade_bc_mono_reten) AS quantidade_bc_mono_reten,
                               sum(i.valor_icms_mono_reten) AS valor_icms_mono_reten,
                               sum(i.quantidade_bc_mono_ret) AS quantidade_bc_mono_ret,
                               sum(i.valor_icms_mono_ret) AS valor_icms_mono_ret
                          FROM kaldo_nfe.item_nota i
                         WHERE i.id_nota_fiscal = nf.id_nota_fiscal) mono
    LEFT JOIN kaldo_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
    LEFT JOIN kaldo_nfe.parametros p ON p.codigo_empresa = nf.codigo_empresa
    LEFT JOIN kaldo_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = nf.id_modelo_documento
    LEFT JOIN kaldo_ven.entidade d ON d.id_entidade = nf.id_entidade_dest
    LEFT JOIN kaldo_fin.cliente c ON c.id_entidade = nf.id_entidade_dest
    LEFT JOIN kaldo_ven.transportadora t ON t.sequencial_transportadora = nf.sequencial_transportadora
    LEFT JOIN kaldo_ven.entidade te ON te.id_entidade = t.id_entidade
    LEFT JOIN kaldo_ven.romaneio r ON r.sequencial_romaneio = nf.sequencial_romaneio
    LEFT JOIN kaldo_ven.romaneio rm ON rm.sequencial_romaneio = r.sequencial_romaneio_mestre AND r.transbordo_carga = 1;
